/// What the game's tables demand of a map: where people stand, where the party starts and leaves.
#pragma once

#include <span>
#include <vector>

#include "bake/maps/grid.h"

namespace bake::maps {

struct Occasion;

struct Exit {
  /// Every tile that leaves the map. An exit at the map's edge is a whole strip.
  Box tiles;
  /// The part that the party is meant to use.
  Box mouth;
  /// The tile of the mouth that is nearest to where the party arrives.
  Cell sill;
  /// The step that leads out; no step for stairs, on which the party also arrives.
  Cell outward;
  /// The interior that it is the door of (51 is the church, 55 the inn), or 0.
  int interior = 0;
  bool descends = false;
};

enum class TargetKind {
  kPerson,   ///< Spoken to from beside or below, or from two tiles above.
  kCounter,  ///< A person with a desk in front.
  kChest,    ///< The scene draws it.
  kObject,   ///< A hidden item or a notice: the map draws something to search.
  kSpot,     ///< Stood upon.
};

struct Target {
  Cell at;
  TargetKind kind = TargetKind::kPerson;
  /// The tiles from which the party can face it, the most natural first.
  std::vector<Cell> stands;

  friend bool operator==(const Target&, const Target&) = default;
};

struct Site {
  std::vector<Cell> starts;
  std::vector<Exit> exits;
  std::vector<Target> targets;
  /// Tiles that townspeople block while they are there.
  std::vector<Cell> people;
  /// Tiles under windmills, fountains, crystals and chests, which the map makes solid.
  std::vector<Cell> fixtures;
  /// Tiles on which an event begins.
  std::vector<Cell> triggers;
  /// Tiles that figures stand on or walk over during cut-scenes.
  std::vector<Cell> stage;
};

/// All that the occasions ask of one layout together.
[[nodiscard]] Site survey(std::span<const Occasion* const> occasions);

/// Changes whenever the site does.
[[nodiscard]] std::uint64_t fingerprint_of(const Site& site);

}  // namespace bake::maps
