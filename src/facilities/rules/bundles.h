// Several of a consumable given at once, as the shrine and the quiz corner do.
#pragma once

#include "platform/store.h"

namespace tarnwick {

/// Unlike a chest, a bundle tops up a stack even in a full bag; what the stack cannot take is lost.
/// False, with nothing changed, when it needs a bag place and there is none.
bool add_bundle(Store& store, int item, int pieces);

}  // namespace tarnwick
