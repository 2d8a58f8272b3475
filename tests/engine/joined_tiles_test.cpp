#include "engine/joined_tiles.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// A wall mask drawn row by row from the top: '#' is a wall, '.' free.
TileMask mask_of(const std::vector<std::string>& rows) {
  TileMapData map{.columns = static_cast<int>(rows[0].size()),
                  .rows = static_cast<int>(rows.size()),
                  .tile_size = 48};
  TileLayer walls{.name = "meta"};
  for (const std::string& row : rows) {
    for (const char tile : row) walls.tiles.push_back(tile == '#' ? 1 : 0);
  }
  map.layers.push_back(std::move(walls));
  return {map, "meta"};
}

/// The joined tiles drawn as the mask is: 'o' joined, '#' a wall, '.' free and not joined.
std::vector<std::string> drawn(const TileMask& walls, const JoinedTiles& joined) {
  std::vector<std::string> rows;
  for (std::size_t tile = 0; tile < walls.tile_count(); ++tile) {
    if (tile % static_cast<std::size_t>(walls.columns()) == 0) rows.emplace_back();
    rows.back() += joined.contains(tile) ? 'o' : walls.is_set(tile) ? '#' : '.';
  }
  return rows;
}

TEST(JoinedTiles, StepsReachTheFourNeighboursAndNoFurther) {
  struct Case {
    const char* what;
    std::vector<std::string> walls;
    std::vector<std::size_t> also_blocked;
    std::vector<std::size_t> starts;
    std::vector<std::string> joined;
  };
  const Case cases[] = {
      // The last tile of a row lies beside the first of the next only in the order of indices.
      {"a wall column", {"..#..", "..#..", "..#.."}, {}, {5}, {"oo#..", "oo#..", "oo#.."}},
      {"from the right", {"..#..", "..#..", "..#.."}, {}, {4}, {"..#oo", "..#oo", "..#oo"}},
      // Corners touch, but no step leads across them.
      {"a diagonal", {".#.", "#..", "..."}, {}, {0}, {"o#.", "#..", "..."}},
      {"someone in the gap", {"...", "##.", "..."}, {5}, {0}, {"ooo", "##.", "..."}},
      {"a start on a wall", {".#.", "..."}, {}, {1}, {".#.", "..."}},
      {"a start where someone stands", {"..", ".."}, {0}, {0}, {"..", ".."}},
      {"two starts, one of them repeated", {".#.", ".#."}, {}, {0, 2, 0}, {"o#o", "o#o"}},
  };
  for (const Case& each : cases) {
    const TileMask walls = mask_of(each.walls);
    EXPECT_EQ(drawn(walls, JoinedTiles(walls, each.also_blocked, each.starts)), each.joined)
        << each.what;
  }
}

}  // namespace
}  // namespace engine
