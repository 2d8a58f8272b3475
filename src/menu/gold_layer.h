// The header over the field menu and the facilities: money, jewels, the place and where to go next.
#pragma once

#include "core/game.h"
#include "engine/label.h"

namespace tarnwick {

/// Names the place that `key::lastmap` and `key::kai` hold when it is built.
class GoldLayer : public engine::Node, public HudHooks {
 public:
  GoldLayer(engine::Node& parent, Game& game);

  void Set_Gold() override;
  void Set_GPS_Point() override;
  void Set_Ruby() override;
  void Set_Next_Area() override;
  /// Shows the orbs in place of the jewels.
  void Set_Orb();
  /// Shows or hides the window with all that stands in it.
  void ALL_Visible(bool visible) { window_.set_visible(visible); }

 private:
  /// One line of text at the top of a box of that width.
  engine::Label& add_label(engine::Vec2 left, int width, engine::Align align);

  Game& game_;
  engine::Node& window_;
  engine::Label& money_;
  engine::Label& jewels_;
  /// Kept up to date but hidden, as long as no shop takes gems.
  engine::Label& gems_;
  engine::Label& hint_;
  Hook<HudHooks>::Link link_{game_.hud, *this};
};

}  // namespace tarnwick
