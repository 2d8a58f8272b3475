/// Shapes a terrain's edge on one tile from what its eight neighbours are.
#pragma once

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

/// The terrain on the middle tile, transparent where it does not reach. The edges of tiles that
/// lie side by side always meet.
[[nodiscard]] Tile edge_tile(const Terrain& terrain, Neighbours neighbours);

}  // namespace bake::maps
