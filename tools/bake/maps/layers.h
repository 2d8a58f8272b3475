/// Turns a finished canvas into the few tile layers that the game can draw quickly.
#pragma once

#include <string>
#include <vector>

#include "bake/maps/canvas.h"
#include "bake/maps/terrain_edges.h"
#include "bake/maps/tileset.h"

namespace bake::maps {

struct Layer {
  std::string name;
  /// Numbers of the tileset's tiles; for a hidden layer, the ids that the game reads.
  Grid<int> tiles;
  bool hidden = false;
};

/// What is drawn under the party, and the hidden layers. The tops of the first `covered` props are
/// left to the cover map.
[[nodiscard]] std::vector<Layer> map_layers(const Canvas& canvas, std::size_t covered,
                                            TerrainEdges& edges, Tileset& tileset);

/// Roofs and tree tops, and the veil over everything if there is one.
[[nodiscard]] std::vector<Layer> cover_layers(const Canvas& canvas, const Veil& veil,
                                              TerrainEdges& edges, Tileset& tileset);

/// The layers as a TMX file whose tiles are on the sheets of `tileset_name`.
[[nodiscard]] std::string tmx_text(const std::vector<Layer>& layers, const Tileset& tileset,
                                   const std::string& tileset_name);

/// The picture of the hidden layers' tiles, which only map editors show.
inline constexpr const char* kMarksFile = "marks.png";
[[nodiscard]] std::string marks_png();

}  // namespace bake::maps
