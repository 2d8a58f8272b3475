// Finds the way from where the party stands to anything on any map, through exits and by warps.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drive/playthrough/floor.h"
#include "menu/rules/warps.h"

namespace drive {

class Player;

/// An event to set off, or someone or something to press OK at.
using Destination = std::variant<const tarnwick::MapEvent*, const tarnwick::TalkTarget*>;

/// How far a search may go.
struct Range {
  int steps = std::numeric_limits<int>::max();
  /// Keep to the map that the party is on; its floors and houses are all one map.
  bool same_map = false;
  /// The return and the escape that the party could pay for.
  std::vector<tarnwick::menu::Warp> warps;
};

/// The beginning of a way: as much of it as lies on the party's floor.
struct Way {
  Destination destination;
  /// The whole way's.
  int steps = 0;
  /// A walk, or a warp in its place.
  Path path;
  std::optional<tarnwick::menu::Warp> warp;
  /// Whether the destination is reached at the end of it.
  bool arrives = false;
  /// Where to look then, for a target that is faced.
  tarnwick::Direction facing = tarnwick::Direction::kNone;
};

class Atlas {
 public:
  explicit Atlas(Player& player) : player_(player) {}

  /// Call it when the story or a flag may have changed the maps. The floors die with it.
  void forget() { sheets_.clear(); }
  /// The floor that the party is on.
  [[nodiscard]] const Floor& here() { return sheet(entrance()).floor; }

  /// The way to the nearest of the destinations. It treads no trigger and enters no floor with a
  /// greeting, unless that is the destination.
  [[nodiscard]] std::optional<Way> find_way(const std::vector<Destination>& destinations,
                                            const Range& range = {});

 private:
  class Search;

  struct Entrance {
    tarnwick::MapKind kind;
    int entry;

    auto operator<=>(const Entrance&) const = default;
  };

  /// A floor, and the walks from its entrance.
  struct Sheet {
    Floor floor;
    Walks walks;
  };

  [[nodiscard]] Entrance entrance() const;
  [[nodiscard]] const Sheet& sheet(Entrance entrance);
  [[nodiscard]] const TileGrid<Ground>& walls(const std::string& file);

  Player& player_;
  std::map<std::string, TileGrid<Ground>> walls_;
  std::map<Entrance, Sheet> sheets_;
};

}  // namespace drive
