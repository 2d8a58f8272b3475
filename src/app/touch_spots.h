// Where to touch the screen on behalf of someone who has no finger: a keyboard or a scenario.
#pragma once

#include <optional>

#include "core/types.h"
#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace tarnwick {

/// No screen has a button here, so a tap only turns the page.
inline constexpr engine::Vec2 kFreeSpot{20, 1250};

/// The middle of that arrow of the cross key, if it is shown.
[[nodiscard]] std::optional<engine::Vec2> arrow_spot(engine::Node& scene, Direction direction);
/// The middle of the OK button, if it is shown.
[[nodiscard]] std::optional<engine::Vec2> ok_spot(engine::Node& scene);

}  // namespace tarnwick
