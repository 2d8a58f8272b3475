// How far a character has come towards the next level.
#pragma once

#include <algorithm>
#include <optional>

#include "core/growth.h"
#include "core/keys.h"

namespace tarnwick::menu {

struct LevelProgress {
  /// The experience still to be earned; nothing at the last level.
  std::optional<int> missing;
  /// 0 to 100.
  float percent = 100;
};

[[nodiscard]] inline LevelProgress level_progress(const Store& store, Character who) {
  const int level = store.get(key::lv(who));
  if (level >= kMaxLevel) return {};
  const int exp = store.get(key::exp(who));
  const int from = level > 1 ? Battle_sub::lvup_exp_check(who, level - 1) : 0;
  const int to = Battle_sub::lvup_exp_check(who, level);
  const float percent = 100.0F * static_cast<float>(exp - from) / std::max(to - from, 1);
  return {std::max(to - exp, 0), std::clamp(percent, 0.0F, 100.0F)};
}

}  // namespace tarnwick::menu
