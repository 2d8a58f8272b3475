/// The different ways in which the game's tables can set up a map.
#pragma once

#include <bitset>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bake/maps/grid.h"
#include "explore/map_tables.h"

namespace bake::maps {

/// The story progress runs from 0 to below this.
constexpr int kStoryStages = 98;

/// A walk in a cut-scene, tile by tile.
struct Walk {
  /// An actor may be a boatman or a whale.
  enum class Over { kLand, kWater, kEither };

  std::vector<Cell> tiles;
  Over over = Over::kLand;
  base::Line line;
};

/// One area with one set of rows. A row that hangs on a flag of the store counts as present.
struct Occasion {
  tarnwick::MapKind kind = tarnwick::MapKind::kTown;
  int map = 0;
  int area = 0;
  std::bitset<kStoryStages> stories;
  const tarnwick::MapLayout* layout = nullptr;
  /// The entries that set the area up in this way, at one or more of `stories`.
  std::vector<const tarnwick::MapEntry*> entries;
  /// Which entry at which story, as not every entry does so at every one of them.
  std::set<std::pair<const tarnwick::MapEntry*, int>> arrivals;

  std::vector<const tarnwick::MapPerson*> people;
  std::vector<const tarnwick::MapActor*> actors;
  std::vector<const tarnwick::MapChest*> chests;
  std::vector<const tarnwick::TalkTarget*> targets;
  std::vector<const tarnwick::MapExit*> exits;
  std::vector<const tarnwick::MapEvent*> events;
  std::vector<Walk> walks;

  /// The tile map and the cover map, without ".tmx".
  [[nodiscard]] std::string name() const;
  [[nodiscard]] std::string cover_name() const;
  /// The picture that the area map shows for this part of the field.
  [[nodiscard]] std::string area_map_file() const;
};

/// Of towns, dungeons and the field; worked out when first asked for.
[[nodiscard]] const std::vector<Occasion>& occasions();

[[nodiscard]] Cell cell_of(tarnwick::MapPoint point);
[[nodiscard]] tarnwick::MapPoint point_of(Cell cell);
/// A strip along an edge reaches far beyond any map.
[[nodiscard]] Box box_of(const tarnwick::Tiles& tiles);
/// Whether the event waits on certain tiles, rather than starting on arrival.
[[nodiscard]] bool is_trigger(const tarnwick::MapEvent& event);
/// The tiles from which the party can use a target, the most natural first.
[[nodiscard]] std::vector<Cell> stands_of(const tarnwick::TalkTarget& target);

}  // namespace bake::maps
