// Tile maps as Tiled writes them: orthogonal, with embedded tilesets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "engine/geometry.h"

namespace engine {

/// The side of a tile in pixels: the grid that characters stand on, and the only tile size that a
/// map may have.
inline constexpr int kTileSize = 48;

// What a map may hold. The largest that the game ships has 107 × 100 tiles (and its longest sides
// are 107 and 105 tiles) in five layers, in a file of 200 kB. These bounds leave room to spare,
// and keep what a damaged file can cost to a few megabytes and a moment.
inline constexpr int kLongestMapSide = 256;
/// About four times the largest map's tiles.
inline constexpr std::size_t kMostMapTiles = 45'000;
inline constexpr std::size_t kMostMapLayers = 8;
/// Room for the most tiles in the most layers, written as CSV of the longest tile numbers that the
/// game uses: 20 times the largest file.
inline constexpr std::uintmax_t kLargestMapFile = std::uintmax_t{4} << 20;

/// A tile's number across all tilesets of its map; 0 is no tile.
using TileId = std::uint32_t;

/// A place on the grid. Rows count from the top, as in the file.
struct TilePosition {
  int column = 0;
  int row = 0;
  friend constexpr bool operator==(TilePosition, TilePosition) = default;
};

struct Tileset {
  TileId first_id = 1;
  int columns = 1;
  std::string picture_path;
};

struct TileLayer {
  std::string name;
  bool visible = true;
  std::vector<TileId> tiles;  ///< Row by row from the top.
};

struct TileMapData {
  int columns = 0;
  int rows = 0;
  int tile_size = 1;
  std::vector<Tileset> tilesets;  ///< By rising first id.
  std::vector<TileLayer> layers;  ///< Back to front.

  [[nodiscard]] Size pixel_size() const { return {columns * tile_size, rows * tile_size}; }
  /// Whether the map has no tiles, as none that a file holds: `load_tmx` refuses a side of 0.
  [[nodiscard]] bool empty() const { return columns == 0 || rows == 0; }
  /// The tile that someone standing at `point` is tested against: on a boundary between two rows,
  /// the lower one.
  [[nodiscard]] TilePosition position_at(Vec2 point) const;
  [[nodiscard]] bool contains(TilePosition position) const;
  /// The layer of that name, or null.
  [[nodiscard]] const TileLayer* layer(std::string_view name) const;
  /// 0 outside the map and on a layer that does not exist.
  [[nodiscard]] TileId tile(std::string_view layer_name, TilePosition position) const;
  /// Whether the layer has a tile under `point`. Outside the map is wall.
  [[nodiscard]] bool blocks(std::string_view layer_name, Vec2 point) const;
};

/// Which tiles of one layer of a map hold a tile, at a bit a tile: what a map's walls say of a
/// place, kept where the whole map, at four bytes a tile in every layer, would be too much.
class TileMask {
 public:
  TileMask(const TileMapData& map, std::string_view layer_name);
  /// As TileMapData::blocks.
  [[nodiscard]] bool blocks(Vec2 point) const;
  /// As TileMapData::empty.
  [[nodiscard]] bool empty() const { return grid_.empty(); }

  // The tiles by their index, row by row from the top, for those who walk the grid.
  [[nodiscard]] int columns() const { return grid_.columns; }
  [[nodiscard]] std::size_t tile_count() const { return set_.size(); }
  /// The tile under `point`; none beyond the map.
  [[nodiscard]] std::optional<std::size_t> index_at(Vec2 point) const;
  [[nodiscard]] bool is_set(std::size_t index) const { return set_[index]; }

 private:
  TileMapData grid_;  ///< The map's size alone, without its tiles.
  std::vector<bool> set_;
};

/// Reads layers stored as CSV or as base64 with or without zlib. With `only_layer`, keeps that
/// layer alone, if the map has it, and spares building the others; but it reads them all, and
/// refuses every file that the whole read refuses. A map without that layer comes back with its
/// size and no layer, so that every tile of it is empty there.
///
/// Every number taken from the file's attributes is decimal digits alone: the map's width, height,
/// tilewidth and tileheight, which it must give; a tileset's firstgid (1 where it gives none) and
/// tilewidth and tileheight (its map's where it gives none); its picture's width, which it must
/// give. A layer's `visible` is 0 or 1, and 1 where it is not given.
///
/// Refused as damaged: a number written otherwise, tiles of any size but `kTileSize`, data stored
/// in any other way, a group of layers, a tileset in a file of its own or whose picture is named
/// outside the map's folder (by ".." above it or an absolute path elsewhere; links are not
/// resolved, so a folder of links to pictures elsewhere is read as it is laid out), and a map
/// beyond the bounds above, which are tested on the file's size and the map's attributes before
/// any layer is decoded.
base::Result<TileMapData> load_tmx(const std::string& path,
                                   std::optional<std::string_view> only_layer = {});

}  // namespace engine
