// The check of data/battle/ and of the growth tables.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_battle(const Folders& folders, Report& report);

}  // namespace bake
