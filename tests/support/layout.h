// What a screen's buttons must keep to: a picture's size is its hit box, so a picture that grows
// can leave the screen or cover another button.
#pragma once

#include <string>
#include <vector>

namespace drive {
class Player;
}

namespace tarnwick {

/// Each shown button that reaches off the screen, each two whose visible parts overlap, and each
/// two of different kinds that come closer than a few pixels.
/// A list cuts its rows off at its edges, and a button on another button is part of it.
[[nodiscard]] std::vector<std::string> layout_faults(drive::Player& player);

}  // namespace tarnwick
