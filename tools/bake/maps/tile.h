/// The pixels of one tile.
#pragma once

#include <array>
#include <cstdint>

#include "bake/maps/grid.h"

namespace bake::maps {

/// 0xAARRGGBB, the colours multiplied by the alpha.
using Pixel = std::uint32_t;

/// Row by row from the top.
using Tile = std::array<Pixel, std::size_t{kTilePixels} * kTilePixels>;

constexpr unsigned kOpaque = 255;

[[nodiscard]] constexpr unsigned alpha_of(Pixel pixel) { return pixel >> 24U; }

/// The pixel at `amount` 255ths of its strength.
[[nodiscard]] constexpr Pixel faded(Pixel pixel, unsigned amount) {
  constexpr Pixel kLanes = 0x00ff00ffU;
  const auto scale = [amount](Pixel lanes) {
    const Pixel product = lanes * amount + 0x00800080U;
    return ((product + ((product >> 8U) & kLanes)) >> 8U) & kLanes;
  };
  return scale(pixel & kLanes) | scale((pixel >> 8U) & kLanes) << 8U;
}

[[nodiscard]] constexpr Pixel over(Pixel top, Pixel bottom) {
  return top + faded(bottom, kOpaque - alpha_of(top));
}

inline void draw_over(Tile& bottom, const Tile& top) {
  for (std::size_t i = 0; i < bottom.size(); ++i) bottom[i] = over(top[i], bottom[i]);
}

[[nodiscard]] inline bool is_blank(const Tile& tile) {
  return std::ranges::all_of(tile, [](Pixel pixel) { return pixel == 0; });
}

[[nodiscard]] inline bool is_opaque(const Tile& tile) {
  return std::ranges::all_of(tile, [](Pixel pixel) { return alpha_of(pixel) == kOpaque; });
}

}  // namespace bake::maps
