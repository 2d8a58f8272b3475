/// Proves by flood fill that the baked maps can be played.
#pragma once

#include "bake/checks/walked_maps.h"
#include "bake/report.h"

namespace bake {

/// Both of the checks below, and that every part of the field has its area map.
void check_maps(const Folders& folders, Report& report);

/// On every map, in every variant: starts, exits, talk targets and chests connect without crossing
/// an exit, but for what lies behind a gate; what stands on the map is solid, and a vessel cannot
/// land; the ways keep half a screen from the edge; and no cut-scene walks through a wall.
void check_walking(const WalkedMaps& world, Report& report);

/// Each stage of the story can be reached on foot from the one before, and no tile on which an
/// event waits can be walked round.
void check_story_route(const WalkedMaps& world, Report& report);

}  // namespace bake
