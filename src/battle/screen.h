// The parts of the battle's screen that the input, the round and the ending all write to.
#pragma once

#include <functional>
#include <string_view>

#include "battle/effects.h"
#include "battle/enemy_row.h"
#include "battle/party_windows.h"
#include "battle/rules/fight.h"
#include "engine/label.h"

namespace tarnwick::battle {

class Screen : public engine::Node {
 public:
  /// `on_tap` hears of taps on a member's window or an enemy's picture.
  Screen(Node& parent, const Fight& fight, const std::function<void(Slot)>& on_tap);

  /// The one-line instruction and the message window share a place: each hides the other.
  void prompt(std::string_view text);
  void Set_Mes_Pos(std::string_view message);

  void refresh(const Fighters& fighters);
  [[nodiscard]] engine::Vec2 position_of(Slot slot) const;

  PartyWindows& party;
  EnemyRow& enemies;
  Effects& effects;

 private:
  const Store& store_;
  engine::Sprite& prompt_window_;
  engine::Label& prompt_;
  engine::Sprite& message_window_;
  engine::Label& message_;
};

}  // namespace tarnwick::battle
