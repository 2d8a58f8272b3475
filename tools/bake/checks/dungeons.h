// The checks of what dungeons and the field add to the map tables, of treasure and of the overlays.
#pragma once

#include <map>

#include "bake/folders.h"
#include "bake/report.h"
#include "explore/map_tables.h"

namespace bake {

/// How many chests of each map a save keeps: the numbers from 1 up to that.
using SavedChests = std::map<int, int>;

/// A taken chest or hidden item is marked under its number, and a save keeps the marks of only the
/// chests that core/saved_chests.tsv counts for its map: any other is full again after a restart.
/// So every chest that the tables draw or open is among them.
void check_chest_numbers(const tarnwick::MapTables& tables, const SavedChests& saved,
                         Report& report);

void check_dungeons(const Folders& folders, Report& report);

}  // namespace bake
