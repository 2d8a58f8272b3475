// The tiles of a map that a walker reaches from a few of them, past the tiles of a wall mask.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/tmx.h"

namespace engine {

/// The tiles that steps to the four neighbours join to some starting tiles, never stepping onto a
/// tile that the wall mask holds: a bit a tile, as the mask keeps them. A start is joined even on
/// a wall, since whoever stands there steps off it.
class JoinedTiles {
 public:
  /// `starts` are tiles of `walls` by their index (`TileMask::index_at`), in any order.
  JoinedTiles(const TileMask& walls, std::span<const std::size_t> starts);

  /// Whether the tile of `walls` with that index is joined to a start.
  [[nodiscard]] bool contains(std::size_t index) const { return joined_[index]; }

 private:
  std::vector<bool> joined_;
};

}  // namespace engine
