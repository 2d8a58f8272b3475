// The enemies' pictures, which are also the buttons that pick them.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/rules/beat.h"
#include "engine/button.h"

namespace tarnwick::battle {

class EnemyRow : public engine::Node {
 public:
  EnemyRow(Node& parent, const Fighters& fighters, const std::function<void(Slot)>& on_tap);

  [[nodiscard]] engine::Vec2 position_of(Slot enemy) const;

  /// Fades out, over `fall`, those who have just fallen, and brings back the revived.
  void refresh(const Fighters& fighters, engine::Seconds fall);
  /// Puts the triangle under an enemy; 0 for none.
  void point_at(Slot enemy);
  /// The enemy comes forward and, unless another blow follows, draws back.
  void lunge(Slot enemy, Beat::Impact impact);
  /// These enemies blink until the next call.
  void blink(const std::vector<Slot>& enemies);

 private:
  /// A fallen enemy's button is disabled.
  std::map<Slot, engine::Button*> pictures_;
  engine::Sprite& triangle_;
  std::vector<Slot> blinking_;
  engine::Timer blink_timer_{*this};
};

}  // namespace tarnwick::battle
