// The checks of what dungeons and the field add to the map tables, of their chests and of the
// overlays.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_dungeons(const Folders& folders, Report& report);

}  // namespace bake
