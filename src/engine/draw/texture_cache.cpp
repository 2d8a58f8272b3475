#include "engine/draw/texture_cache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/typeface.h"

namespace engine {
namespace {

/// Holds a map's tiles, people and portraits, or a battle with its longest effect.
constexpr size_t kBudgetBytes = size_t{32} << 20;
constexpr size_t kMostSpares = 2;
/// How many rows of a picture without alpha are converted at a time as it is uploaded.
constexpr int kRowsConverted = 32;
constexpr int kBytesPerPixel = 4;
constexpr int kAlphaShift = 24;
constexpr Uint32 kOpaque = 255;

size_t bytes_of(const TextureCache::Entry& entry) {
  return static_cast<size_t>(entry.area.width) * entry.area.height * kBytesPerPixel;
}

std::span<const Uint32> row_of(const SDL_Surface& picture, int y) {
  const auto* start = static_cast<const Uint8*>(picture.pixels) + ptrdiff_t{y} * picture.pitch;
  return {reinterpret_cast<const Uint32*>(start), static_cast<size_t>(picture.w)};
}

/// The smallest box around the pixels that are not clear.
Crop inked_area(const SDL_Surface& picture) {
  const auto inked = [](Uint32 pixel) { return pixel >> kAlphaShift != 0; };
  int left = picture.w, right = 0, top = picture.h, bottom = 0;
  for (int y = 0; y < picture.h; ++y) {
    const auto row = row_of(picture, y);
    const auto first = std::ranges::find_if(row, inked);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), inked).base();
    left = std::min(left, static_cast<int>(first - row.begin()));
    right = std::max(right, static_cast<int>(last - row.begin()));
    top = std::min(top, y);
    bottom = y + 1;
  }
  return right > left ? Crop{left, top, right - left, bottom - top} : Crop{};
}

int cells_in(int length) {
  return (length + TextureCache::kCellSize - 1) / TextureCache::kCellSize;
}

std::vector<bool> find_opaque_cells(const SDL_Surface& picture) {
  constexpr int kCell = TextureCache::kCellSize;
  const int columns = cells_in(picture.w);
  std::vector<bool> opaque(static_cast<size_t>(columns) * cells_in(picture.h), true);
  for (int y = 0; y < picture.h; ++y) {
    for (int x = 0; x < picture.w; x += kCell) {
      auto cell = opaque[y / kCell * columns + x / kCell];
      cell =
          cell && std::ranges::all_of(row_of(picture, y).subspan(x, std::min(kCell, picture.w - x)),
                                      [](Uint32 pixel) { return pixel >> kAlphaShift == kOpaque; });
    }
  }
  return opaque;
}

/// A picture that is wholly opaque as it is decoded, such as a photograph.
[[nodiscard]] bool lacks_alpha(SDL_Surface& picture) {
  const SDL_PixelFormat& format = *picture.format;
  return format.Amask == 0 && !SDL_ISPIXELFORMAT_INDEXED(format.format) &&
         SDL_HasColorKey(&picture) == SDL_FALSE;
}

/// In the screen's format, except a picture without alpha: that is converted only as it is
/// uploaded, a few rows at a time. A whole converted copy beside the decoded one would leave,
/// once freed, a hole in the heap where the texture, a little larger, does not fit, and so a
/// screen-sized picture would cost the memory of three.
Surface decode(const std::string& path) {
  Surface file(IMG_Load(path.c_str()));
  if (!file) {
    base::log_warning("{}: {}", path, IMG_GetError());
    return nullptr;
  }
  if (file->format->format == SDL_PIXELFORMAT_ARGB8888 || lacks_alpha(*file)) return file;
  return Surface(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

/// Fills a texture of the screen's format with an opaque picture of another.
void upload_converted(SDL_Texture& texture, const SDL_Surface& picture) {
  const int pitch = picture.w * kBytesPerPixel;
  std::vector<Uint32> rows(static_cast<size_t>(picture.w) * kRowsConverted);
  for (int y = 0; y < picture.h; y += kRowsConverted) {
    const SDL_Rect band{0, y, picture.w, std::min(kRowsConverted, picture.h - y)};
    SDL_ConvertPixels(band.w, band.h, picture.format->format,
                      static_cast<const Uint8*>(picture.pixels) + ptrdiff_t{y} * picture.pitch,
                      picture.pitch, SDL_PIXELFORMAT_ARGB8888, rows.data(), pitch);
    SDL_UpdateTexture(&texture, &band, rows.data(), pitch);
  }
}

}  // namespace

TextureCache::Pixels::Pixels(Surface picture) : surface(std::move(picture)) {
  if (!surface) return;
  const int columns = cells_in(surface->w);
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {  // Without alpha.
    entry = {nullptr,
             {0, 0, surface->w, surface->h},
             columns,
             std::vector<bool>(static_cast<size_t>(columns) * cells_in(surface->h), true)};
    return;
  }
  entry = {nullptr, inked_area(*surface), columns, find_opaque_cells(*surface)};
}

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Before any thread would do so.
#ifdef __GLIBC__
  // One heap for all threads, so that the next picture reuses the memory of a dropped one.
  mallopt(M_ARENA_MAX, 1);
#endif
}

bool TextureCache::Entry::is_opaque(const Crop& piece) const {
  for (int row = piece.y / kCellSize; row < cells_in(piece.y + piece.height); ++row) {
    for (int column = piece.x / kCellSize; column < cells_in(piece.x + piece.width); ++column) {
      if (!opaque_cells[row * cell_columns + column]) return false;
    }
  }
  return true;
}

const TextureCache::Entry& TextureCache::picture(const std::string& path) {
  if (!pictures_.contains(path)) load(std::array{&path});
  Entry& entry = pictures_.at(path);
  entry.last_frame = frame_;
  return entry;
}

void TextureCache::decode_ahead(const std::string& path) {
  start_decoding(path, std::launch::async);
}

void TextureCache::load(std::span<const std::string* const> paths) {
  // The first is decoded here, so the usual single new picture starts no thread.
  auto where = std::launch::deferred;
  for (const std::string* path : paths) {
    start_decoding(*path, where);
    if (!pictures_.contains(*path)) where = std::launch::async;
  }
  for (const std::string* path : paths) {
    if (auto started = decoding_.extract(*path)) keep(*path, started.mapped().pixels.get());
  }
}

void TextureCache::start_decoding(const std::string& path, std::launch where) {
  if (const auto found = pictures_.find(path); found != pictures_.end()) {
    found->second.last_frame = frame_;
    return;
  }
  Decoding& decoding = decoding_[path];
  decoding.last_frame = frame_;
  if (decoding.pixels.valid()) return;
  decoding.pixels = std::async(where, [path] { return Pixels(decode(path)); });
}

void TextureCache::keep(const std::string& path, Pixels pixels) {
  Entry& entry = pictures_[path] = upload(std::move(pixels));
  entry.last_frame = frame_;
  picture_bytes_ += bytes_of(entry);
}

const TextureCache::Entry& TextureCache::text(const std::shared_ptr<const TextBlock>& block,
                                              Typeface& typeface) {
  const auto [found, is_new] = texts_.try_emplace(block);
  if (is_new) found->second = upload(Pixels(typeface.rasterise(*block)));
  return found->second;
}

void TextureCache::end_frame() {
  std::erase_if(decoding_, [this](const auto& started) {
    // Dropping one that is still under way would wait for it.
    return started.second.last_frame != frame_ &&
           started.second.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  std::erase_if(texts_, [](const auto& text) { return text.first.use_count() == 1; });
  while (picture_bytes_ > kBudgetBytes) {
    const auto oldest = std::ranges::min_element(
        pictures_, {}, [](const auto& picture) { return picture.second.last_frame; });
    if (oldest->second.last_frame == frame_) break;
    picture_bytes_ -= bytes_of(oldest->second);
    if (oldest->second.texture) spares_.push_back(std::move(oldest->second.texture));
    pictures_.erase(oldest);
  }
  if (spares_.size() > kMostSpares) {
    spares_.erase(spares_.begin(), spares_.end() - static_cast<std::ptrdiff_t>(kMostSpares));
  }
  ++frame_;
}

void TextureCache::drop_unshown() {
  const std::uint64_t last_frame = frame_ - 1;
  std::erase_if(pictures_, [&](const auto& picture) {
    if (picture.second.last_frame == last_frame) return false;
    picture_bytes_ -= bytes_of(picture.second);
    return true;
  });
  spares_.clear();
#ifdef __GLIBC__
  // The heap keeps freed pixels for the next pictures; while the screen stands still they go back.
  malloc_trim(0);
#endif
}

TextureCache::Entry TextureCache::upload(Pixels pixels) {
  const Crop area = pixels.entry.area;
  if (area.empty()) return {};
  Texture texture = spare(area.width, area.height);
  if (!texture) {
    texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    area.width, area.height));
  }
  if (!texture) return {};
  const SDL_Surface& picture = *pixels.surface;
  if (picture.format->format == SDL_PIXELFORMAT_ARGB8888) {
    SDL_UpdateTexture(texture.get(), nullptr, &row_of(picture, area.y)[area.x], picture.pitch);
  } else {
    upload_converted(*texture, picture);
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  pixels.entry.texture = std::move(texture);
  return std::move(pixels.entry);
}

Texture TextureCache::spare(int width, int height) {
  const auto fits = std::ranges::find_if(spares_, [&](const Texture& texture) {
    int spare_width = 0;
    int spare_height = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &spare_width, &spare_height);
    return spare_width == width && spare_height == height;
  });
  if (fits == spares_.end()) return nullptr;
  Texture texture = std::move(*fits);
  spares_.erase(fits);
  return texture;
}

}  // namespace engine
