/// Shapes a terrain's edge on one tile from what its eight neighbours are.
#pragma once

#include <map>
#include <mutex>

#include "bake/maps/tile_art.h"

namespace bake::maps {

/// Which tiles of a block of three by three have the terrain: a bit each, row by row from the
/// bottom left.
using Neighbours = unsigned;
constexpr Neighbours kSurrounded = 0x1ff;

template <typename Test>
[[nodiscard]] Neighbours neighbours_of(Cell middle, Test has_terrain) {
  Neighbours neighbours = 0;
  Neighbours bit = 1;
  for (const Cell cell : Box::around(middle, 1)) {
    if (has_terrain(cell)) neighbours |= bit;
    bit <<= 1U;
  }
  return neighbours;
}

/// The edges of terrains, each worked out once for all maps. Safe to use from several threads.
class TerrainEdges {
 public:
  /// The terrain on the middle tile, or null if nothing of it shows there. The edges of tiles that
  /// lie side by side always meet.
  const Tile* tile(const Terrain& terrain, Neighbours neighbours);

 private:
  std::mutex mutex_;
  std::map<std::pair<const Terrain*, Neighbours>, std::optional<Tile>> known_;
};

}  // namespace bake::maps
