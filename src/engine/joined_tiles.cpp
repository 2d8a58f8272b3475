#include "engine/joined_tiles.h"

namespace engine {

JoinedTiles::JoinedTiles(const TileMask& walls, std::span<const std::size_t> also_blocked,
                         std::span<const std::size_t> starts)
    : joined_(walls.tile_count()) {
  const auto columns = static_cast<std::size_t>(walls.columns());
  std::vector<bool> blocked(walls.tile_count());
  for (std::size_t tile = 0; tile < blocked.size(); ++tile) blocked[tile] = walls.is_set(tile);
  for (const std::size_t tile : also_blocked) blocked[tile] = true;
  // Each tile is joined once and then looks at its neighbours once, so the work grows with the
  // tiles that are reached, whatever the order.
  std::vector<std::size_t> unvisited;
  const auto step_onto = [&](std::size_t tile) {
    if (joined_[tile] || blocked[tile]) return;
    joined_[tile] = true;
    unvisited.push_back(tile);
  };
  for (const std::size_t start : starts) step_onto(start);
  while (!unvisited.empty()) {
    const std::size_t tile = unvisited.back();
    unvisited.pop_back();
    // Only within a row do the neighbours of the index lie beside the tile.
    const std::size_t column = tile % columns;
    if (column > 0) step_onto(tile - 1);
    if (column + 1 < columns) step_onto(tile + 1);
    if (tile >= columns) step_onto(tile - columns);
    if (tile + columns < joined_.size()) step_onto(tile + columns);
  }
}

}  // namespace engine
