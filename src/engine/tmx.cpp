#include "engine/tmx.h"

#include <fmt/core.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "base/text.h"

namespace engine {
namespace {

constexpr int kLongestSide = 1024;
constexpr size_t kBytesPerTile = 4;

/// Skips white space and padding.
std::vector<Bytef> decode_base64(std::string_view text) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<Bytef> bytes;
  unsigned bits = 0;
  int bit_count = 0;
  for (const char letter : text) {
    const size_t digit = kDigits.find(letter);
    if (digit == std::string_view::npos) continue;
    bits = bits << 6 | static_cast<unsigned>(digit);
    if ((bit_count += 6) >= 8) bytes.push_back(static_cast<Bytef>(bits >> (bit_count -= 8)));
  }
  return bytes;
}

std::vector<TileId> read_csv_tiles(std::string_view text) {
  std::vector<TileId> tiles;
  for (const std::string_view cell : base::split(text, ',')) {
    const auto tile = base::parse_int(base::trim(cell));
    if (!tile || *tile < 0) return {};
    tiles.push_back(static_cast<TileId>(*tile));
  }
  return tiles;
}

/// Damaged data gives another number of tiles than `count`.
std::vector<TileId> read_tiles(pugi::xml_node data, size_t count) {
  if (data.attribute("encoding").value() == std::string_view("csv")) {
    return read_csv_tiles(data.child_value());
  }
  std::vector<Bytef> bytes = decode_base64(data.child_value());
  if (data.attribute("compression")) {
    std::vector<Bytef> plain(count * kBytesPerTile);
    uLongf length = plain.size();
    if (uncompress(plain.data(), &length, bytes.data(), bytes.size()) != Z_OK) return {};
    plain.resize(length);
    bytes = std::move(plain);
  }
  std::vector<TileId> tiles(bytes.size() / kBytesPerTile);
  for (size_t index = 0; index < tiles.size(); ++index) {
    const Bytef* low = &bytes[index * kBytesPerTile];
    tiles[index] = low[0] | low[1] << 8 | low[2] << 16 | static_cast<TileId>(low[3]) << 24;
  }
  return tiles;
}

}  // namespace

TilePosition TileMapData::position_at(Vec2 point) const {
  const auto tiles_in = [this](float length) {
    return static_cast<int>(std::floor(length / static_cast<float>(tile_size)));
  };
  return {tiles_in(point.x), tiles_in(pixel_size().height - point.y)};
}

bool TileMapData::contains(TilePosition position) const {
  return position.column >= 0 && position.column < columns && position.row >= 0 &&
         position.row < rows;
}

const TileLayer* TileMapData::layer(std::string_view name) const {
  for (const TileLayer& candidate : layers) {
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

TileId TileMapData::tile(std::string_view layer_name, TilePosition position) const {
  const TileLayer* found = layer(layer_name);
  return found && contains(position) ? found->tiles[position.row * columns + position.column] : 0;
}

bool TileMapData::blocks(std::string_view layer_name, Vec2 point) const {
  const TilePosition position = position_at(point);
  return !contains(position) || tile(layer_name, position) != 0;
}

TileMask::TileMask(const TileMapData& map, std::string_view layer_name)
    : grid_{.columns = map.columns, .rows = map.rows, .tile_size = map.tile_size} {
  set_.reserve(static_cast<std::size_t>(map.columns) * map.rows);
  for (int row = 0; row < map.rows; ++row) {
    for (int column = 0; column < map.columns; ++column) {
      set_.push_back(map.tile(layer_name, {column, row}) != 0);
    }
  }
}

bool TileMask::blocks(Vec2 point) const {
  const TilePosition position = grid_.position_at(point);
  return !grid_.contains(position) || set_[position.row * grid_.columns + position.column];
}

base::Result<TileMapData> load_tmx(const std::string& path,
                                   std::optional<std::string_view> only_layer) {
  const auto fail = [&](std::string_view why) {
    return base::Error{fmt::format("{}: {}", path, why)};
  };
  pugi::xml_document document;
  if (const auto parsed = document.load_file(path.c_str()); !parsed) {
    return fail(parsed.description());
  }
  const pugi::xml_node root = document.child("map");
  TileMapData map{.columns = root.attribute("width").as_int(),
                  .rows = root.attribute("height").as_int(),
                  .tile_size = root.attribute("tilewidth").as_int()};
  for (const int side : {map.columns, map.rows, map.tile_size}) {
    if (side <= 0 || side > kLongestSide) return fail("the map's size is out of range");
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  for (const pugi::xml_node tileset : root.children("tileset")) {
    const pugi::xml_node image = tileset.child("image");
    const int columns = image.attribute("width").as_int() / map.tile_size;
    if (columns <= 0) return fail("a tileset has no picture");
    map.tilesets.push_back({tileset.attribute("firstgid").as_uint(1), columns,
                            (folder / image.attribute("source").value()).lexically_normal()});
  }
  const size_t count = static_cast<size_t>(map.columns) * map.rows;
  for (const pugi::xml_node layer : root.children("layer")) {
    if (only_layer && layer.attribute("name").value() != *only_layer) continue;
    map.layers.push_back({layer.attribute("name").value(), layer.attribute("visible").as_bool(true),
                          read_tiles(layer.child("data"), count)});
    if (map.layers.back().tiles.size() != count) {
      return fail(fmt::format("the layer \"{}\" is damaged", map.layers.back().name));
    }
  }
  return map;
}

}  // namespace engine
