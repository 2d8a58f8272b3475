/// Chance that falls the same way on every machine, so that a rebuild never moves a wall.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bake/maps/grid.h"

namespace bake::maps {

/// Has no state: each throw depends on the seed and the tile alone, so changing one corner of a
/// recipe leaves the rest of the map as it was.
class Dice {
 public:
  explicit Dice(std::string_view seed);

  /// Other dice, independent of these.
  [[nodiscard]] Dice fork(int salt) const;

  /// From 0 to below `sides`, unrelated from tile to tile.
  [[nodiscard]] int roll(Cell cell, int sides) const;

  /// From 0 to 99, rising and falling over about `scale` tiles.
  [[nodiscard]] int field(Cell cell, int scale) const;

  template <typename T>
  [[nodiscard]] const T& pick(Cell cell, const std::vector<T>& choices) const {
    return choices[static_cast<std::size_t>(roll(cell, static_cast<int>(choices.size())))];
  }

  [[nodiscard]] std::vector<Cell> shuffled(std::vector<Cell> cells) const;

 private:
  explicit Dice(std::uint64_t seed) : seed_(seed) {}

  /// Throws `scale` tiles apart, blended smoothly.
  [[nodiscard]] int lattice(Cell cell, int scale) const;

  std::uint64_t seed_;
};

}  // namespace bake::maps
