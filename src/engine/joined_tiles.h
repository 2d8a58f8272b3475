// The tiles of a map that a walker reaches from a few of them, past the tiles of a wall mask and
// those where someone stands.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/tmx.h"

namespace engine {

/// The tiles that steps to the four neighbours join to some starting tiles, never stepping onto a
/// blocked tile (one that the wall mask holds, or one of `also_blocked`): a bit a tile, as the mask
/// keeps them. A start on a blocked tile joins nothing, not even itself: no step leads onto it.
class JoinedTiles {
 public:
  /// `also_blocked` and `starts` are tiles of `walls` by their index (`TileMask::index_at`), in
  /// any order and with repeats.
  JoinedTiles(const TileMask& walls, std::span<const std::size_t> also_blocked,
              std::span<const std::size_t> starts);

  /// Whether the tile of `walls` with that index is joined to a start.
  [[nodiscard]] bool contains(std::size_t index) const { return joined_[index]; }

 private:
  std::vector<bool> joined_;
};

}  // namespace engine
