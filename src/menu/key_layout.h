// Where the controls stand over a map, in each of the three layouts that the player can choose.
#pragma once

#include "core/keys.h"
#include "engine/geometry.h"

namespace tarnwick {

/// The values of `key::key_pos`.
namespace key_pos {
inline constexpr int kLeftThumb = 1;
inline constexpr int kBothThumbs = 2;
inline constexpr int kRightThumb = 3;
}  // namespace key_pos

struct KeyLayout {
  engine::Vec2 pad;
  engine::Vec2 ok;
  engine::Vec2 menu;
};

[[nodiscard]] inline KeyLayout key_layout(const Store& store) {
  const int chosen = store.get(key::key_pos);
  if (chosen == key_pos::kLeftThumb) return {{170, 235}, {85, 460}, {255, 460}};
  if (chosen == key_pos::kRightThumb) return {{550, 235}, {645, 460}, {465, 460}};
  return {{210, 235}, {630, 235}, {480, 235}};
}

}  // namespace tarnwick
