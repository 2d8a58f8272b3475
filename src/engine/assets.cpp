/*
 * Looks up files by name below one folder and remembers the answers, misses included, so a file
 * added later is not noticed once its path has been tried. Pictures, sounds and tile masks are
 * kept in maps whose elements never move, which keeps the returned pointers and references good;
 * whole tile maps are read anew on each call. Failed lookups end in report_missing.
 */
#include "engine/assets.h"

#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "engine/tmx.h"
#include "engine/typeface.h"

namespace engine {
namespace {

// Past the end of the file get() yields EOF, which counts as 0xff here, so callers have to check
// the stream before they trust a number.
int read_big_endian(std::istream& file, int bytes) {
  unsigned number = 0;
  while (bytes-- > 0) number = number << 8 | (static_cast<unsigned>(file.get()) & 0xff);
  return static_cast<int>(number);
}

Size read_png_size(std::istream& file) {
  // The signature takes 8 bytes, and the length and type of the first chunk 4 each; width and
  // height follow.
  constexpr int kSizeOffset = 16;
  file.seekg(kSizeOffset);
  const int width = read_big_endian(file, 4);
  return {width, read_big_endian(file, 4)};
}

// Expects the stream just behind the two signature bytes, and walks from segment to segment until
// a frame header turns up.
Size read_jpeg_size(std::istream& file) {
  constexpr int kBaselineFrame = 0xffc0;
  constexpr int kProgressiveFrame = 0xffc2;
  while (file) {
    const int marker = read_big_endian(file, 2);
    const int length = read_big_endian(file, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      file.ignore();  // The sample precision.
      const int height = read_big_endian(file, 2);
      // The file has the height before the width, so the height is read first.
      return {read_big_endian(file, 2), height};
    }
    // The length includes its own two bytes, which are already read.
    file.ignore(length - 2);
  }
  return {};
}

}  // namespace

std::optional<Size> read_picture_size(const std::string& path) {
  constexpr int kPngSignature = 0x8950;
  constexpr int kJpegSignature = 0xffd8;
  std::ifstream file(path, std::ios::binary);
  const int signature = read_big_endian(file, 2);
  if (signature != kPngSignature && signature != kJpegSignature) return std::nullopt;
  const Size size = signature == kPngSignature ? read_png_size(file) : read_jpeg_size(file);
  // A file that ended too early has left the stream failed, so a half-read size is dropped. One
  // that cannot be opened already fails the signature test, as it reads as 0xffff.
  return file ? std::optional(size) : std::nullopt;
}

Assets::Assets(std::string folder, std::function<std::string_view()> language)
    : folder_(std::move(folder)), language_(std::move(language)) {}

// Defined here because the header only declares Typeface, and unique_ptr needs the whole type to
// delete it.
Assets::~Assets() = default;

const Picture* Assets::picture(std::string_view name) {
  // The language is asked for on each call, so a change takes effect from the next lookup on.
  const Picture* found = picture_at(std::string(language_()).append("/").append(name));
  if (!found) found = picture_at(std::string(name));
  if (!found) report_missing(name, "the picture is missing");
  return found;
}

const Picture* Assets::picture_at(const std::string& path) {
  // The new entry starts out empty and stays so if the file cannot be read, which is how a miss is
  // remembered.
  const auto [entry, is_new] = pictures_.try_emplace(path);
  if (is_new) {
    const std::string full_path = folder_ + "/pictures/" + path;
    if (const auto size = read_picture_size(full_path)) entry->second = Picture{full_path, *size};
  }
  return entry->second ? &*entry->second : nullptr;
}

std::shared_ptr<const TileMapData> Assets::tile_map(std::string_view name) {
  return std::make_shared<TileMapData>(read_tile_map(name, {}));
}

const TileMask& Assets::tile_mask(std::string_view map, std::string_view layer) {
  std::string name = fmt::format("{}/{}", map, layer);
  if (const auto known = tile_masks_.find(name); known != tile_masks_.end()) return known->second;
  return tile_masks_.try_emplace(std::move(name), read_tile_map(map, layer), layer).first->second;
}

TileMapData Assets::read_tile_map(std::string_view name, std::optional<std::string_view> layer) {
  auto map = load_tmx(fmt::format("{}/maps/{}", folder_, name), layer);
  if (map) return std::move(*map);
  report_missing(name, map.error().message);
  return {};
}

const std::optional<std::string>& Assets::sound(std::string_view name) {
  if (const auto known = sounds_.find(name); known != sounds_.end()) return known->second;
  std::optional<std::string>& entry = sounds_[std::string(name)];
  // With an error code the check returns false on failure instead of throwing.
  std::error_code ignored;
  std::string path = fmt::format("{}/audio/{}", folder_, name);
  if (std::filesystem::is_regular_file(path, ignored)) {
    entry = std::move(path);
  } else {
    report_missing(name, "the sound is missing");
  }
  return entry;
}

Typeface& Assets::typeface() {
  if (!typeface_) typeface_ = std::make_unique<Typeface>(folder_ + "/typeface.ttf");
  return *typeface_;
}

void Assets::report_missing(std::string_view name, std::string_view reason) {
  // emplace succeeds only the first time, so a name is logged once, whatever the later reasons.
  if (missing_.emplace(name).second) base::log_warning("{}: {}", name, reason);
}

}  // namespace engine
