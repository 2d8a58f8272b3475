// Where the camera looks on a map.
#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace tarnwick {

/// The point nearest to `wanted` that can be the middle of the screen with no edge of the map in
/// view. On a map smaller than the screen the far edge wins.
[[nodiscard]] constexpr engine::Vec2 view_centre(engine::Vec2 wanted, engine::Size map) {
  constexpr engine::Vec2 kHalf = engine::kScreenCentre;
  return {std::min(std::max(wanted.x, kHalf.x), map.width - kHalf.x),
          std::min(std::max(wanted.y, kHalf.y), map.height - kHalf.y)};
}

}  // namespace tarnwick
