/*
 * Draws the visible layers of a shared tile map in the order of its data, each over the whole box
 * of the node.
 */
#include "engine/tile_map.h"

#include "engine/assets.h"
#include "engine/canvas.h"

namespace engine {

TileMap::TileMap(Node& parent, std::string_view name)
    : Node(parent), data_(assets().tile_map(name)) {
  set_anchor(anchor::kBottomLeft);
  for (size_t layer = 0; layer < data_->layers.size(); ++layer) {
    if (data_->layers[layer].visible) shown_layers_.push_back(layer);
  }
}

void TileMap::hide_layer(std::string_view name) {
  // Drops the index for good, as nothing here adds it again; the shared map data stays untouched.
  std::erase_if(shown_layers_, [&](size_t layer) { return data_->layers[layer].name == name; });
}

void TileMap::draw(Canvas& canvas, const Placement& placement) const {
  for (const size_t layer : shown_layers_) {
    canvas.add(TileLayerView{data_, layer}, box_at(placement), placement.opacity);
  }
}

}  // namespace engine
