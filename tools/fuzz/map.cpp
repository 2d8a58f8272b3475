// Reads map files made of the input, whole and for their walls alone. Both reads must take or
// refuse the same files; a map that is taken keeps to the bounds of the reader, holds a tile for
// each place of each layer, names each layer once, and draws its tilesets from pictures in its own
// folder.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/files.h"
#include "engine/tmx.h"

namespace {

namespace fs = std::filesystem;

const base::TemporaryFolder& scratch() {
  static const base::TemporaryFolder folder;
  return folder;
}

bool sound(const engine::TileMapData& map, const fs::path& folder) {
  const auto tiles = static_cast<std::size_t>(map.columns) * map.rows;
  if (map.tile_size != engine::kTileSize || map.columns < 1 || map.rows < 1 ||
      map.columns > engine::kLongestMapSide || map.rows > engine::kLongestMapSide ||
      tiles > engine::kMostMapTiles || map.layers.size() > engine::kMostMapLayers) {
    return false;
  }
  for (auto layer = map.layers.begin(); layer != map.layers.end(); ++layer) {
    if (layer->tiles.size() != tiles) return false;
    // A name is looked up, so that it must name one layer alone.
    if (std::any_of(std::next(layer), map.layers.end(),
                    [&](const engine::TileLayer& later) { return later.name == layer->name; })) {
      return false;
    }
  }
  // By name alone, as the reader tells it: a picture is named below the folder. Nothing here may
  // throw or look at the disk, where a name that the reader rightly takes can be too long for it.
  for (const engine::Tileset& tileset : map.tilesets) {
    const fs::path picture(tileset.picture_path);
    const fs::path below = picture.lexically_relative(folder);
    if (picture != picture.lexically_normal() || below.empty() || below == "." ||
        *below.begin() == "..") {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = fs::weakly_canonical(scratch().path()) / "maps";
  fs::create_directories(folder);
  const fs::path file = folder / "m.tmx";
  if (!base::write_file(file, std::string_view(reinterpret_cast<const char*>(data), size))) {
    std::abort();
  }
  const auto whole = engine::load_tmx(file.string());
  const auto walls = engine::load_tmx(file.string(), "meta");
  if (static_cast<bool>(whole) != static_cast<bool>(walls)) std::abort();
  if (!whole) {
    if (whole.error().message != walls.error().message) std::abort();
    return 0;
  }
  if (!sound(*whole, folder) || !sound(*walls, folder) || walls->layers.size() > 1) std::abort();
  if (walls->columns != whole->columns || walls->rows != whole->rows) std::abort();
  return 0;
}
