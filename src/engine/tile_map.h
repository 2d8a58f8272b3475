// The node that shows a tile map. Its position is the map's bottom left corner.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/tmx.h"

namespace engine {

class TileMap : public Node {
 public:
  TileMap(Node& parent, std::string_view name);

  [[nodiscard]] const TileMapData& data() const { return *data_; }
  /// Harmless for a layer that the map does not have.
  void hide_layer(std::string_view name);
  [[nodiscard]] Size size() const override { return data_->pixel_size(); }

 private:
  void draw(Canvas& canvas, const Placement& placement) const override;

  std::shared_ptr<const TileMapData> data_;
  std::vector<size_t> shown_layers_;
};

}  // namespace engine
