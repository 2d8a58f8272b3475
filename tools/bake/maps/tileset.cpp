/*
 * Flattens stacks of tiles into numbered tiles without duplicates and writes them out as PNG
 * sheets. Tileset::add looks first for the same pointers and then for the same pixels, so tiles
 * given to it must keep their address and content. Numbers count from 1 while storage and sheets
 * count from 0.
 */
#include "bake/maps/tileset.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace bake::maps {
namespace {

// The view points into the tile itself. As a key of by_pixels_ it holds because a deque leaves its
// other elements in place when one is added or removed at the end.
std::string_view bytes_of(const Tile& tile) {
  return {reinterpret_cast<const char*>(tile.data()), sizeof tile};
}

}  // namespace

int Tileset::add(const Stack& stack) {
  if (stack.empty()) return 0;
  const auto [known, is_new] = by_stack_.try_emplace(stack);
  if (!is_new) return known->second;

  Tile& flattened = tiles_.emplace_back(*stack.front());
  for (std::size_t i = 1; i < stack.size(); ++i) draw_over(flattened, *stack[i]);
  // The new tile is already stored, so the size is its number. If the pixels are known, emplace
  // keeps the older key, and the new tile can be removed with nothing pointing at it.
  const auto [alike, looks_new] = by_pixels_.emplace(bytes_of(flattened), tiles_.size());
  if (!looks_new) tiles_.pop_back();
  return known->second = alike->second;
}

const Tile& Tileset::tile(int number) const { return tiles_[static_cast<std::size_t>(number - 1)]; }

int Tileset::sheets() const {
  // Rounds up: with 128 tiles to a sheet, 129 tiles need 2 sheets, and the second has 1 row.
  return (static_cast<int>(tiles_.size()) + kSheetTiles - 1) / kSheetTiles;
}

int Tileset::rows(int sheet) const {
  const int count = std::min(kSheetTiles, static_cast<int>(tiles_.size()) - sheet * kSheetTiles);
  return (count + kColumns - 1) / kColumns;
}

std::string Tileset::file(std::string_view name, int sheet) {
  return fmt::format("{}-{}.png", name, sheet + 1);
}

std::string Tileset::png(int sheet) const {
  constexpr std::size_t kSide = kTilePixels;
  constexpr std::size_t kWidth = kColumns * kSide;
  std::vector<Pixel> pixels(kWidth * kSide * static_cast<std::size_t>(rows(sheet)));
  const auto first = static_cast<std::size_t>(sheet * kSheetTiles);
  for (std::size_t i = 0; i < kSheetTiles && first + i < tiles_.size(); ++i) {
    // Tile 17 goes to the second row and second column. Places left over in the last row stay
    // transparent, as the pixels start at zero.
    Pixel* corner = pixels.data() + i / kColumns * kSide * kWidth + i % kColumns * kSide;
    for (std::size_t row = 0; row < kSide; ++row) {
      std::copy_n(tiles_[first + i].data() + row * kSide, kSide, corner + row * kWidth);
    }
  }
  return encode_png(pixels, kWidth);
}

std::string encode_png(std::span<const Pixel> pixels, int width) {
  std::vector<unsigned char> rgba(pixels.size() * sizeof(Pixel));
  unsigned char* out = rgba.data();
  for (const Pixel pixel : pixels) {
    const unsigned alpha = alpha_of(pixel);
    for (const unsigned shift : {16U, 8U, 0U}) {
      const unsigned level = (pixel >> shift) & 0xffU;
      // PNG wants colours that are not multiplied by alpha: level 64 at alpha 128 becomes 127.
      // Alpha 0 is left out to avoid dividing by zero, and the cap keeps a level above its alpha
      // within a byte.
      const bool is_plain = alpha == kOpaque || alpha == 0;
      *out++ =
          static_cast<unsigned char>(is_plain ? level : std::min(kOpaque, level * kOpaque / alpha));
    }
    *out++ = static_cast<unsigned char>(alpha);
  }

  png_image image{
      .version = PNG_IMAGE_VERSION,
      .width = static_cast<png_uint_32>(width),
      .height = static_cast<png_uint_32>(pixels.size() / static_cast<std::size_t>(width)),
      .format = PNG_FORMAT_RGBA,
      .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer; the write replaces it with the true length, to which the file
  // is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  if (png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error(image.message);
  }
  file.resize(size);
  return file;
}

}  // namespace bake::maps
