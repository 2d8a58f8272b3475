/// Proves by flood fill that the baked maps can be played.
#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "bake/checks/walked_maps.h"
#include "bake/report.h"

namespace bake {

/// Both of the checks below, that every part of the field has its area map, and that townspeople
/// stand at their lines wherever the party walks.
void check_maps(const Folders& folders, Report& report);

/// On every map, in every variant: starts, exits, talk targets and chests connect without crossing
/// an exit, but for what lies behind a gate; what stands on the map is solid, and a vessel cannot
/// land; the ways keep half a screen from the edge; and no cut-scene walks through a wall.
void check_walking(const WalkedMaps& world, Report& report);

/// Areas as (kind, map, area).
using Walked = std::set<std::tuple<tarnwick::MapKind, int, int>>;

/// By story value, the areas in which the party walks on its way from where the stage begins. It
/// treads no tile on which an event waits and arrives nowhere that one starts by itself, as either
/// may carry the story on: so an area that only a cut-scene shows at a story is not among them.
/// A story value that no script raises the story to has none.
[[nodiscard]] std::vector<Walked> walked_areas(const WalkedMaps& world);

/// Each stage of the story can be reached on foot from the one before, and no tile on which an
/// event waits can be walked round.
void check_story_route(const WalkedMaps& world, Report& report);

}  // namespace bake
