/// Pictures of whole maps: the field's area maps, and plans for those who write recipes.
#pragma once

#include <span>

#include "bake/maps/layers.h"
#include "bake/pictures/surface.h"

namespace bake::maps {

/// The visible layers at `scale` pixels a tile, which must divide 48.
[[nodiscard]] pictures::Surface draw_layers(std::span<const Layer> layers, const Tileset& tileset,
                                            int scale);

/// The map in a small frame, with a pin at each exit.
[[nodiscard]] pictures::Surface draw_area_map(std::span<const Layer> layers, const Tileset& tileset,
                                              const Canvas& canvas);

/// The map with its tiles numbered, what is solid dotted, and what the tables ask for marked.
[[nodiscard]] pictures::Surface draw_plan(std::span<const Layer> layers, const Tileset& tileset,
                                          const Canvas& canvas);

/// Much quicker than pictures::save_surface, and a little larger.
[[nodiscard]] std::string encode_png(const pictures::Surface& picture);

}  // namespace bake::maps
