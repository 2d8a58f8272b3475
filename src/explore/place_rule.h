// Whether the place that a saved game names is one to stand its party on: a tile of its map from
// which steps lead to a way out, at the slot's story and flags.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/router.h"
#include "engine/joined_tiles.h"
#include "explore/map_tables.h"

namespace engine {
class Assets;
class TileMask;
}  // namespace engine

namespace tarnwick {

class Store;

/// Checks the places of slots, and keeps what it works out for each layout as a story and flags
/// leave it (who stands in the way, which exits and events hold), so that a list of slots that
/// checks the same place again pays only for reading the tables' rows.
///
/// A way out is an exit to another map or area, or a tile on which an event starts that takes the
/// party off (its script warps it, or ends at the title); an event that holds on the tile where
/// the party stands starts on its arrival, wall or not. The exits into the shrine room, and those
/// of the room and the developer map, follow the way back out of the room instead: a place that
/// only they lead from is taken when the slot's way back leads out by the same rule. A start on a
/// wall, or under a townsperson, is taken when a step off it is.
class PlaceRule {
 public:
  /// Why `take_arrival` would not stand the party of a slot's game where it was saved, or would
  /// stand it where no step leads to a way out, as one line for the log; see
  /// `Router::saved_place_fault`. The tile maps come from `assets`, as the scene's own do, and the
  /// same one at every call: what it gives is kept. One that cannot be read is the installation's
  /// fault.
  [[nodiscard]] std::optional<PlaceFault> saved_place_fault(const Store& store, int slot,
                                                            engine::Assets& assets);

 private:
  /// Where a map scene stands the party: the map chooses the scene, which is built from the entry.
  struct Place {
    int map = 0;
    int entry = 0;
    MapPoint leader;
  };

  /// Whether a place may lean on the slot's way back.
  enum class WayBack { kFollowed, kLoops };

  struct Verdict {
    std::optional<PlaceFault> fault;
    /// Whether only ways that follow the way back lead from it, which then must be a place too.
    bool follows_way_back = false;
  };

  /// Everything that the tiles joined to a layout's ways out depend on.
  struct Ground {
    MapKind kind = MapKind::kTown;
    int map = 0;
    int area = 0;
    std::string tiles;
    std::vector<std::pair<int, int>> feet;  ///< Of those who stand in the way, in rising order.
    /// The rows of exits.tsv and events.tsv that hold, by their place in the table.
    std::vector<std::size_t> exits;
    std::vector<std::size_t> events;

    friend auto operator<=>(const Ground&, const Ground&) = default;
  };

  /// The tiles from which steps lead to a way out, and those from which they lead to a way that
  /// follows the way back.
  struct Ways {
    engine::JoinedTiles out;
    engine::JoinedTiles back;
  };

  Verdict check(const Place& place, Situation game, WayBack way_back, engine::Assets& assets);
  const Ways& ways(const engine::TileMask& walls, Ground key);

  std::map<Ground, Ways> ways_;
};

}  // namespace tarnwick
