// Checks the tables and scripts of towns, dungeons and the field against each other, against the
// dialogue and against the baked files. Whether the maps can be walked is the maps' own check.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_exploration(const Folders& folders, Report& report);

}  // namespace bake
