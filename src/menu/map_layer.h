// The small map of the current part of the field, in the upper right corner.
#pragma once

#include <string>

#include "core/game.h"
#include "engine/sprite.h"

namespace tarnwick {

/// The picture of a part of the field; empty for towns and dungeons, which have none.
[[nodiscard]] std::string area_map_picture(int map, int sub_map);

class MapLayer : public engine::Node {
 public:
  MapLayer(engine::Node& parent, Game& game);

  /// Shows the place that `key::lastmap` and `key::kai` hold.
  void map_img_change();

  /// Halts the party and clears the controls away for a look at the map; `PushReturn` ends that.
  void PushMap();
  void PushReturn();

 private:
  void set_open(bool open);

  Game& game_;
  engine::Sprite& picture_;
};

}  // namespace tarnwick
