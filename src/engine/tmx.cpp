#include "engine/tmx.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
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

/// Whether `picture`, a name made normal, lies below `folder` by its name alone: ".." above the
/// folder and an absolute path elsewhere lead out of it. Links are not looked at, let alone
/// resolved: those that the folder holds are the installation's own, and are followed as it laid
/// them out (a folder of links, as a package manager's link farm or `cp -rs` makes it, plays).
bool lies_within(const fs::path& folder, const fs::path& picture) {
  fs::path base = folder.lexically_normal();
  fs::path name = picture;
  // Only an absolute path beside a relative folder needs the working folder to be compared.
  if (base.is_absolute() != name.is_absolute()) {
    std::error_code failed;
    base = fs::absolute(base, failed).lexically_normal();
    if (failed) return false;
    name = fs::absolute(name, failed).lexically_normal();
    if (failed) return false;
  }
  const fs::path below = name.lexically_relative(base);
  return !below.empty() && below != "." && *below.begin() != "..";
}

/// A number as Tiled writes those of a map: decimal digits alone, up to the largest int. A sign, a
/// fraction, hex, blanks or letters after the digits make no number, so that a damaged file is
/// refused rather than read as the number that its first digits would give.
std::optional<int> whole_number(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The number that `node` gives as its attribute `name`, or `absent` where it gives none; or why
/// there is none, in words that begin with `whose`, which names the node. Without `absent`, the
/// attribute must be there.
base::Result<int> number_of(pugi::xml_node node, const char* name, std::string_view whose,
                            std::optional<int> absent = {}) {
  const pugi::xml_attribute given = node.attribute(name);
  if (!given) {
    if (absent) return *absent;
    return base::Error{fmt::format("{} gives no {}", whose, name)};
  }
  if (const auto number = whole_number(given.value())) return *number;
  return base::Error{
      fmt::format(R"({} gives {}="{}", which is no whole number)", whose, name, given.value())};
}

/// Whether a layer is shown, as Tiled writes it: 1 or 0, and shown where it does not say.
std::optional<bool> visibility_of(pugi::xml_node layer) {
  const pugi::xml_attribute given = layer.attribute("visible");
  if (!given) return true;
  const std::string_view value = given.value();
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

/// Why the attributes of a map say that it is none that the game draws, or holds more than the
/// bounds allow; nothing when they are sound.
std::optional<std::string> size_fault(pugi::xml_node root, const TileMapData& map,
                                      int tile_height) {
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
  // A group's layers would be neither counted here nor read below, and a wall layer in one would
  // leave the map without walls: the game's own maps hold none.
  if (const pugi::xml_node group = root.child("group")) {
    return fmt::format(R"(it holds the group of layers "{}", which the game does not read)",
                       group.attribute("name").value());
  }
  if (const auto layers = static_cast<size_t>(std::ranges::distance(root.children("layer")));
      layers > kMostMapLayers) {
    return fmt::format("it has {} layers, more than the {} that a map may have", layers,
                       kMostMapLayers);
  }
  // The game looks a layer up by its name and would find only the first of two, so that walls in
  // the second would block nothing.
  const auto layers = root.children("layer");
  for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
    const std::string_view name = layer->attribute("name").value();
    if (std::any_of(std::next(layer), layers.end(), [&](pugi::xml_node later) {
          return name == later.attribute("name").value();
        })) {
      return fmt::format(R"(it holds two layers named "{}")", name);
    }
  }
  return std::nullopt;
}

/// Why a tileset cannot be drawn on a map of `folder`; nothing when it can.
std::optional<std::string> tileset_fault(pugi::xml_node tileset, const fs::path& folder,
                                         const fs::path& picture) {
  if (tileset.attribute("source")) {
    return "a tileset is kept in a file of its own, which the game does not read";
  }
  // A tileset that gives no size for its tiles has those of its map.
  for (const char* side : {"tilewidth", "tileheight"}) {
    const auto length = number_of(tileset, side, "a tileset", kTileSize);
    if (!length) return length.error().message;
    if (*length != kTileSize) return fmt::format("a tileset's tiles are not {} px", kTileSize);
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
  // Every map gives its size in tiles and the size of its tiles.
  constexpr std::array<const char*, 4> kHeader{"width", "height", "tilewidth", "tileheight"};
  std::array<int, kHeader.size()> header{};
  for (size_t each = 0; each < kHeader.size(); ++each) {
    const auto number = number_of(root, kHeader[each], "the map");
    if (!number) return fail(number.error().message);
    header[each] = *number;
  }
  const auto [columns, rows, tile_width, tile_height] = header;
  TileMapData map{.columns = columns, .rows = rows, .tile_size = tile_width};
  if (const auto fault = size_fault(root, map, tile_height)) return fail(*fault);
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  for (const pugi::xml_node tileset : root.children("tileset")) {
    const pugi::xml_node image = tileset.child("image");
    const fs::path picture = (folder / image.attribute("source").value()).lexically_normal();
    if (const auto fault = tileset_fault(tileset, folder, picture)) {
      return fail(*fault);
    }
    const auto first_id = number_of(tileset, "firstgid", "a tileset", 1);
    if (!first_id) return fail(first_id.error().message);
    const auto picture_width = number_of(image, "width", "a tileset's picture");
    if (!picture_width) return fail(picture_width.error().message);
    const int picture_columns = *picture_width / map.tile_size;
    if (picture_columns <= 0) return fail("a tileset has no picture");
    map.tilesets.push_back({static_cast<TileId>(*first_id), picture_columns, picture});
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
    const auto visible = visibility_of(layer);
    if (!visible) {
      return fail(fmt::format(R"(the layer "{}" gives visible="{}", which is neither 0 nor 1)",
                              name, layer.attribute("visible").value()));
    }
    // Every layer is read, so that reading one alone refuses the files that reading them all does;
    // only the tiles of those asked for are kept.
    const bool kept = !only_layer || name == *only_layer;
    std::vector<TileId> tiles;
    TileSink sink(count, kept ? &tiles : nullptr);
    if (!data || !read_tiles(data, *storage, sink) || !sink.full()) {
      return fail(fmt::format("the layer \"{}\" is damaged", name));
    }
    if (kept) map.layers.push_back({std::string(name), *visible, std::move(tiles)});
  }
  return map;
}

}  // namespace engine
