// The three speed settings. Each is stored together with the timings that follow from it.
// Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include "platform/store.h"

namespace tarnwick {

void set_fast_walking(Store& store, bool fast);
void set_fast_text(Store& store, bool fast);
void set_fast_battles(Store& store, bool fast);

}  // namespace tarnwick
