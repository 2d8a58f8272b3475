// The overlays that every map scene carries, and which of them show when.
#pragma once

#include "engine/node.h"

namespace tarnwick {

struct Game;

class Hud {
 public:
  /// Draw orders in the scene, above the map at 0. A town's facilities lie on either side of the
  /// money header.
  enum Z { kCrossKey = 1, kFieldMenu, kUnderMoneyHeader, kMoneyHeader, kOverMoneyHeader, kAreaMap };

  /// Everything starts hidden. The overlays read `key::lastmap`, so that must be set.
  Hud(engine::Node& scene, Game& game);

  /// The cross key, the field menu and the area map: what the player has while he is free to walk.
  void show_controls(bool visible);
  void show_money_header(bool visible) { money_header_.set_visible(visible); }
  void show_area_map() { area_map_.show(); }
  void set_menu_open(bool open);
  void set_area_map_open(bool open);

 private:
  const bool menu_offered_;
  engine::Node& cross_key_;
  engine::Node& field_menu_;
  engine::Node& money_header_;
  engine::Node& area_map_;
};

}  // namespace tarnwick
