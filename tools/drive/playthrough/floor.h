// One area of a map as the party finds it now, and the shortest walks across it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "explore/map_tables.h"

namespace engine {
struct TileMapData;
}

namespace drive {

using Path = std::vector<tarnwick::Direction>;

/// A value for each tile of a map.
template <typename T>
class TileGrid {
 public:
  TileGrid(int columns, int rows, T value)
      : columns_(columns), rows_(rows), values_(static_cast<size_t>(columns * rows), value) {}

  [[nodiscard]] int columns() const { return columns_; }
  [[nodiscard]] int rows() const { return rows_; }
  /// Where someone stands on a tile; columns and rows count from 0 at the bottom left.
  [[nodiscard]] static tarnwick::MapPoint point(int column, int row) {
    return {column * kSide + kSide / 2, (row + 1) * kSide};
  }
  [[nodiscard]] bool contains(tarnwick::MapPoint tile) const {
    return tile.x >= 0 && tile.x < columns_ * kSide && tile.y > 0 && tile.y <= rows_ * kSide;
  }
  [[nodiscard]] T& operator[](tarnwick::MapPoint tile) { return values_[index(tile)]; }
  [[nodiscard]] const T& operator[](tarnwick::MapPoint tile) const { return values_[index(tile)]; }

 private:
  static constexpr int kSide = tarnwick::kTileSize;

  [[nodiscard]] size_t index(tarnwick::MapPoint tile) const {
    return static_cast<size_t>((tile.y - 1) / kSide * columns_ + tile.x / kSide);
  }

  int columns_;
  int rows_;
  std::vector<T> values_;
};

enum class Ground : std::uint8_t {
  kOpen,
  kSolid,
  kEnd,  ///< An exit or a trigger: it can be stepped on, but not walked across.
};

[[nodiscard]] TileGrid<Ground> read_walls(const engine::TileMapData& tiles);

class Floor {
 public:
  struct ExitTile {
    tarnwick::MapPoint tile;
    const tarnwick::MapExit* exit;
  };

  /// `walls` are those of the layout that holds in `situation`.
  Floor(TileGrid<Ground> walls, const tarnwick::Situation& situation);

  [[nodiscard]] const tarnwick::Situation& situation() const { return situation_; }
  [[nodiscard]] const tarnwick::MapTables& tables() const;
  [[nodiscard]] const TileGrid<Ground>& grid() const { return ground_; }
  [[nodiscard]] Ground ground(tarnwick::MapPoint tile) const {
    return ground_.contains(tile) ? ground_[tile] : Ground::kSolid;
  }
  [[nodiscard]] const std::vector<ExitTile>& exits() const { return exits_; }
  /// The event that starts as soon as the party arrives, or null.
  [[nodiscard]] const tarnwick::MapEvent* greeting() const { return greeting_; }
  /// Those of the tiles that are not solid.
  [[nodiscard]] std::vector<tarnwick::MapPoint> treadable(const tarnwick::Tiles& tiles) const;

 private:
  void place_people();
  void place_triggers();
  void place_exits();

  tarnwick::Situation situation_;
  TileGrid<Ground> ground_;
  std::vector<ExitTile> exits_;
  const tarnwick::MapEvent* greeting_ = nullptr;
};

/// The shortest walks from one tile. An exit that the walks start on counts as two steps away,
/// because only a step onto it takes it.
class Walks {
 public:
  Walks(const Floor& floor, tarnwick::MapPoint start);

  [[nodiscard]] std::optional<int> steps_to(tarnwick::MapPoint tile) const;
  /// The tile must be within reach.
  [[nodiscard]] Path path_to(tarnwick::MapPoint tile) const;

 private:
  struct Mark {
    std::int16_t steps = -1;
    std::uint8_t last_step = 0;  ///< A `Direction`.
  };

  TileGrid<Mark> marks_;
};

inline constexpr std::array kDirections = {tarnwick::Direction::kUp, tarnwick::Direction::kDown,
                                           tarnwick::Direction::kRight, tarnwick::Direction::kLeft};

}  // namespace drive
