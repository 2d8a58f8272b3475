// The cross key and the OK button of the map scenes.
#pragma once

#include <array>

#include "core/game.h"
#include "engine/button.h"

namespace tarnwick {

/// Holding an arrow keeps its direction in `key::move`, and the map scene walks for as long as it
/// is there. The scene shows and hides the overlay.
class KeyLayer : public engine::Node, public HudHooks {
 public:
  KeyLayer(engine::Node& parent, Game& game);

  /// Moves to the corner that `key::key_pos` names.
  void Key_Pos_Change() override;

  /// The middle of an arrow on the screen.
  [[nodiscard]] engine::Vec2 arrow_position(Direction direction) const;

 private:
  /// Every node is asked before any hears the touch, so this sees the key as the finger came down.
  [[nodiscard]] Claim claim_touch(engine::Vec2 point) const override;
  void onTouchBegan(engine::Vec2 point);
  void onTouchEnded();
  /// Presses the arrow under the finger, if there is one.
  void KeyPush(engine::Vec2 point);
  void KeyPush2(Direction direction);
  void PushOk();
  /// Draws that arrow pressed. The buttons make way for the thumb while any is.
  void show_held(Direction direction);

  Game& game_;
  engine::Node& pad_;
  engine::Button& ok_;
  std::array<engine::Sprite*, 4> arrows_{};
  /// The finger came down while the key was shown. The tap that closes a conversation did not,
  /// and must not set the party walking as it lifts; nor the tap that closes a facility's goodbye,
  /// although the facility, which hears it first, shows the key again. Set as the touch is claimed.
  mutable bool steering_ = false;
  Hook<HudHooks>::Link link_{game_.hud, *this};
};

}  // namespace tarnwick
