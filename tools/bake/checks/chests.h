// The checks of chests and hidden items in every kind of map: their numbers, their places and
// their treasure.
#pragma once

#include <map>
#include <span>

#include "bake/report.h"
#include "explore/map_tables.h"
#include "scripts/dungeon/treasure.h"

namespace bake {

/// How many chests of each map a save keeps: the numbers from 1 up to that.
using SavedChests = std::map<int, int>;

/// A taken chest or hidden item is marked under its number, and a save keeps the marks of only the
/// chests that core/saved_chests.tsv counts for its map: any other is full again after a restart.
/// So every chest that the tables draw or open is among them.
void check_chest_numbers(const tarnwick::MapTables& tables, const SavedChests& saved,
                         Report& report);

/// A chest is drawn by its row of chests.tsv and opened by a talk target of conversation 200 + its
/// number; OK reaches the target, and the chest of that number is the one that opens. So wherever
/// both hold, the target lies on the chest's own tile; at every story at which a chest is drawn on
/// its map something opens it, and at every story at which a target opens a chest one is drawn.
/// Hidden items share the numbers but have no chest.
void check_chest_places(const tarnwick::MapTables& tables, Report& report);

/// At every story at which a chest or hidden item of `maps` can be opened, `treasures` has
/// something for it; and each of its rows is what some map finds at some story.
void check_treasure(std::span<const tarnwick::MapTables* const> maps,
                    std::span<const tarnwick::Treasure> treasures, Report& report);

/// The three checks above, over the game's own tables.
void check_chests(Report& report);

}  // namespace bake
