// Who stands in the party's way on a map: the one answer that walking and the check of a saved
// place share, so that a slot is never refused for a tile that the party can step on, nor taken
// for one that it cannot.
#pragma once

#include <array>
#include <vector>

#include "explore/map_tables.h"

namespace tarnwick {

/// Whether the townsperson of that row stands in the way: one of the walker layout who is not
/// hidden. Nobody walks about: a person stands where his row puts him for as long as the scene
/// lasts, even when a script turns or hides him.
[[nodiscard]] bool stands_in_the_way(const MapPerson& person);

/// The tiles on which someone whose feet are on `feet` stands in the way: a person is two tiles
/// tall, and nobody stands where his head is.
[[nodiscard]] std::array<MapPoint, 2> covered_tiles(MapPoint feet);
/// Whether `tile` is one of them.
[[nodiscard]] bool covers(MapPoint feet, MapPoint tile);

/// Whether, in a dungeon, someone who can be spoken to at `now` blocks `tile`: he is solid where
/// he is faced, even a giant drawn further up.
[[nodiscard]] bool dungeon_speaker_blocks(const Situation& now, MapPoint tile);

/// The feet of all who stand in the way on a map of `kind` at `now`, as a scene built then has
/// them: the townspeople, and in a dungeon whoever can be spoken to.
[[nodiscard]] std::vector<MapPoint> feet_in_the_way(MapKind kind, const Situation& now);

}  // namespace tarnwick
