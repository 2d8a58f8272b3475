// The check of the walkers, portraits and veils: each is there, and of the size the game expects.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_characters(const Folders& folders, Report& report);

}  // namespace bake
