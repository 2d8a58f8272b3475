#include "engine/tmx.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>
#include <span>

#include "base/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBytesPerTile = 4;
/// The largest number that a cell of CSV data may hold.
constexpr TileId kLargestTile = std::numeric_limits<int>::max();

/// Where the tiles of a layer's data go, in order: counted, and kept for a layer that is wanted.
/// Data with more tiles than the map has room for is damaged, and is read no further.
class TileSink {
 public:
  TileSink(size_t room, std::vector<TileId>* kept) : room_(room), kept_(kept) {
    if (kept_) kept_->reserve(room_);
  }
  /// False once the data holds more tiles than the map.
  bool take(TileId tile) {
    if (++count_ > room_) return false;
    if (kept_) kept_->push_back(tile);
    return true;
  }
  /// How many tiles the map has room for.
  [[nodiscard]] size_t room() const { return room_; }
  /// Whether the data held a tile for each place of the map.
  [[nodiscard]] bool full() const { return count_ == room_; }

 private:
  size_t room_;
  std::vector<TileId>* kept_;
  size_t count_ = 0;
};

/// Makes tiles of bytes, four to a tile from the lowest; a last tile that lacks bytes is dropped.
class TileBytes {
 public:
  explicit TileBytes(TileSink& sink) : sink_(sink) {}
  bool take(Bytef byte) {
    tile_ |= static_cast<TileId>(byte) << (kBitsPerByte * filled_);
    if (++filled_ < kBytesPerTile) return true;
    const TileId tile = tile_;
    tile_ = 0;
    filled_ = 0;
    return sink_.take(tile);
  }

 private:
  static constexpr size_t kBitsPerByte = 8;
  TileSink& sink_;
  TileId tile_ = 0;
  size_t filled_ = 0;
};

/// Skips white space and padding. Stops when `take` refuses a byte, and answers whether it did.
template <typename Take>
bool decode_base64(std::string_view text, Take&& take) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  unsigned bits = 0;
  int bit_count = 0;
  for (const char letter : text) {
    const size_t digit = kDigits.find(letter);
    if (digit == std::string_view::npos) continue;
    bits = bits << 6 | static_cast<unsigned>(digit);
    if ((bit_count += 6) >= 8 && !take(static_cast<Bytef>(bits >> (bit_count -= 8)))) return false;
  }
  return true;
}

/// Inflates a zlib stream, which must end within `most` bytes, a window at a time, as
/// `uncompress` does into a buffer of that size.
bool inflate_into(std::span<Bytef> packed, size_t most, TileBytes& bytes) {
  constexpr size_t kWindow = size_t{1} << 16;
  std::vector<Bytef> window(std::min(most, kWindow));
  z_stream stream{};
  stream.next_in = packed.data();
  stream.avail_in = static_cast<uInt>(packed.size());
  if (packed.size() > std::numeric_limits<uInt>::max() || inflateInit(&stream) != Z_OK) {
    return false;
  }
  size_t left = most;
  int status = Z_OK;
  while (status == Z_OK) {
    const size_t room = std::min(left, window.size());
    left -= room;
    stream.next_out = window.data();
    stream.avail_out = static_cast<uInt>(room);
    status = inflate(&stream, Z_NO_FLUSH);
    const size_t made = room - stream.avail_out;
    left += stream.avail_out;
    // `most` keeps the tiles within the room of the sink, which takes them all.
    std::for_each(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(made),
                  [&](Bytef byte) { bytes.take(byte); });
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END;
}

/// Whether a byte is one of the blanks that may stand around a number of CSV data.
constexpr bool is_blank(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

/// Reads CSV data a cell at a time, without splitting it first: a cell is a number from 0 to the
/// largest int, written in decimal digits, with blanks around it.
bool read_csv_tiles(std::string_view text, TileSink& sink) {
  const char* letter = text.data();
  const char* const end = letter + text.size();
  for (;;) {
    while (letter != end && is_blank(*letter)) ++letter;
    // Minus zero is zero.
    const bool minus = letter != end && *letter == '-';
    if (minus) ++letter;
    TileId tile = 0;
    const char* const first_digit = letter;
    for (; letter != end && *letter >= '0' && *letter <= '9'; ++letter) {
      const auto digit = static_cast<TileId>(*letter - '0');
      if (tile > (kLargestTile - digit) / 10) return false;
      tile = tile * 10 + digit;
    }
    if (letter == first_digit || (minus && tile != 0) || !sink.take(tile)) return false;
    while (letter != end && is_blank(*letter)) ++letter;
    if (letter == end) return true;
    if (*letter++ != ',') return false;
  }
}

/// How a layer's data is written, as its attributes `encoding` and `compression` name it.
enum class Storage { kCsv, kBase64, kZlib };

/// The way that `data` is written, unless it is one that this reader does not know.
std::optional<Storage> storage_of(pugi::xml_node data) {
  const std::string_view encoding = data.attribute("encoding").value();
  const pugi::xml_attribute compression = data.attribute("compression");
  if (encoding == "csv" && !compression) return Storage::kCsv;
  if (encoding != "base64") return std::nullopt;
  if (!compression) return Storage::kBase64;
  if (compression.value() == std::string_view("zlib")) return Storage::kZlib;
  return std::nullopt;
}

/// Hands the tiles of a layer's data to `sink`; false when the data is damaged before its end.
bool read_tiles(pugi::xml_node data, Storage storage, TileSink& sink) {
  if (storage == Storage::kCsv) return read_csv_tiles(data.child_value(), sink);
  TileBytes bytes(sink);
  if (storage == Storage::kBase64) {
    return decode_base64(data.child_value(), [&](Bytef byte) { return bytes.take(byte); });
  }
  std::vector<Bytef> packed;
  decode_base64(data.child_value(), [&](Bytef byte) {
    packed.push_back(byte);
    return true;
  });
  return inflate_into(packed, sink.room() * kBytesPerTile, bytes);
}

/// Whether `path` names a place inside `folder` once both are resolved: "..", links and an absolute
/// path. Only names are looked up; no file is opened.
bool lies_within(const fs::path& folder, const fs::path& path) {
  std::error_code failed;
  // A name below the folder with no link on the way lies within it, wherever the folder itself
  // is: a look at each step tells, without resolving every folder above it for every tileset.
  const fs::path below = path.lexically_relative(folder);
  if (!below.empty() && below != "." && *below.begin() != "..") {
    fs::path step = folder;
    const bool linked = std::ranges::any_of(below, [&](const fs::path& part) {
      step /= part;
      return fs::is_symlink(fs::symlink_status(step, failed));
    });
    if (!linked) return true;
  }
  const fs::path inside = fs::weakly_canonical(folder, failed);
  if (failed) return false;
  const fs::path resolved = fs::weakly_canonical(path, failed);
  if (failed) return false;
  const auto [in_folder, in_path] = std::ranges::mismatch(inside, resolved);
  return in_folder == inside.end() && in_path != resolved.end();
}

/// Why the attributes of a map say that it is none that the game draws, or holds more than the
/// bounds allow; nothing when they are sound.
std::optional<std::string> size_fault(pugi::xml_node root, const TileMapData& map) {
  const int tile_height = root.attribute("tileheight").as_int();
  if (map.tile_size != kTileSize || tile_height != kTileSize) {
    return fmt::format("its tiles are {} × {} px, not {} × {}", map.tile_size, tile_height,
                       kTileSize, kTileSize);
  }
  for (const int side : {map.columns, map.rows}) {
    if (side <= 0 || side > kLongestMapSide) {
      return fmt::format("its size of {} × {} tiles is out of range (1 to {} a side)", map.columns,
                         map.rows, kLongestMapSide);
    }
  }
  if (static_cast<size_t>(map.columns) * map.rows > kMostMapTiles) {
    return fmt::format("it has {} × {} tiles, more than the {} that a map may have", map.columns,
                       map.rows, kMostMapTiles);
  }
  if (const auto layers = static_cast<size_t>(std::ranges::distance(root.children("layer")));
      layers > kMostMapLayers) {
    return fmt::format("it has {} layers, more than the {} that a map may have", layers,
                       kMostMapLayers);
  }
  return std::nullopt;
}

/// Why a tileset cannot be drawn on a map of `folder`; nothing when it can.
std::optional<std::string> tileset_fault(pugi::xml_node tileset, const fs::path& folder,
                                         const fs::path& picture) {
  if (tileset.attribute("source")) {
    return "a tileset is kept in a file of its own, which the game does not read";
  }
  for (const char* side : {"tilewidth", "tileheight"}) {
    if (const pugi::xml_attribute given = tileset.attribute(side);
        given && given.as_int() != kTileSize) {
      return fmt::format("a tileset's tiles are not {} px", kTileSize);
    }
  }
  if (!lies_within(folder, picture)) {
    return fmt::format("the picture {} of a tileset lies outside the folder of the maps",
                       tileset.child("image").attribute("source").value());
  }
  return std::nullopt;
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
  const auto index = index_at(point);
  return !index || set_[*index];
}

std::optional<std::size_t> TileMask::index_at(Vec2 point) const {
  const TilePosition position = grid_.position_at(point);
  if (!grid_.contains(position)) return std::nullopt;
  return static_cast<std::size_t>(position.row) * grid_.columns + position.column;
}

base::Result<TileMapData> load_tmx(const std::string& path,
                                   std::optional<std::string_view> only_layer) {
  const auto fail = [&](std::string_view why) {
    return base::Error{fmt::format("{}: {}", path, why)};
  };
  auto bytes = base::read_regular_file(path, kLargestMapFile);
  if (!bytes) return bytes.error();
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer_inplace(bytes->data(), bytes->size()); !parsed) {
    return fail(parsed.description());
  }
  const pugi::xml_node root = document.child("map");
  TileMapData map{.columns = root.attribute("width").as_int(),
                  .rows = root.attribute("height").as_int(),
                  .tile_size = root.attribute("tilewidth").as_int()};
  if (const auto fault = size_fault(root, map)) return fail(*fault);
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  for (const pugi::xml_node tileset : root.children("tileset")) {
    const pugi::xml_node image = tileset.child("image");
    const fs::path picture = (folder / image.attribute("source").value()).lexically_normal();
    if (const auto fault = tileset_fault(tileset, folder, picture)) {
      return fail(*fault);
    }
    const int columns = image.attribute("width").as_int() / map.tile_size;
    if (columns <= 0) return fail("a tileset has no picture");
    map.tilesets.push_back({tileset.attribute("firstgid").as_uint(1), columns, picture});
  }
  const size_t count = static_cast<size_t>(map.columns) * map.rows;
  for (const pugi::xml_node layer : root.children("layer")) {
    const std::string_view name = layer.attribute("name").value();
    const pugi::xml_node data = layer.child("data");
    const auto storage = storage_of(data);
    if (data && !storage) {
      const pugi::xml_attribute compression = data.attribute("compression");
      return fail(fmt::format(
          R"(the layer "{}" is written as "{}"{}, which the game does not read)", name,
          data.attribute("encoding").value(),
          compression ? fmt::format(R"( compressed by "{}")", compression.value()) : ""));
    }
    // Every layer is read, so that reading one alone refuses the files that reading them all does;
    // only the tiles of those asked for are kept.
    const bool kept = !only_layer || name == *only_layer;
    std::vector<TileId> tiles;
    TileSink sink(count, kept ? &tiles : nullptr);
    if (!data || !read_tiles(data, *storage, sink) || !sink.full()) {
      return fail(fmt::format("the layer \"{}\" is damaged", name));
    }
    if (kept) {
      map.layers.push_back(
          {std::string(name), layer.attribute("visible").as_bool(true), std::move(tiles)});
    }
  }
  return map;
}

}  // namespace engine
