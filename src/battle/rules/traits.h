// What a member's equipment and abilities do in battle beyond the stored stats.
#pragma once

#include <vector>

namespace tarnwick::battle {

/// Each double is a multiplier, 1 without the trait. They stay fixed for the whole fight.
struct Traits {
  double shield_guard = 1;  ///< On damage from enemy spells.
  double armour_guard = 1;  ///< On damage from enemy breaths.
  double spell_power = 1;   ///< On damage by the member's spells and items.
  double spell_boost = 1;   ///< On damage and healing by spells, which then cost double.
  double mp_saving = 1;
  double desperation = 1;  ///< On the attack value.
  double money_bonus = 1;  ///< For the whole party, like the next.
  double exp_bonus = 1;
  bool death_guard = false;
  bool ailment_guard = false;
  bool mp_one = false;
  bool perfect_defence = false;
};

/// The traits of someone who wears these items and has these abilities, given as item numbers.
[[nodiscard]] Traits Player_Taisei_Check(const std::vector<int>& items);

/// `value` times `factor`, cut towards zero: chained factors lose their fraction one by one.
[[nodiscard]] constexpr int scaled(int value, double factor) {
  return static_cast<int>(value * factor);
}

}  // namespace tarnwick::battle
