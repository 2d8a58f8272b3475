// Walking with the cross key.
#pragma once

#include <span>

#include "core/types.h"

namespace drive {

class Player;

struct Stroll {
  int steps = 0;
  /// False when a battle, an event or an exit has taken the screen, even at the last step.
  bool undisturbed = true;
};

/// Holds each arrow for as long as the path goes straight. Throws Failure at a wall.
Stroll walk(Player& player, std::span<const tarnwick::Direction> path);

/// Turns to a solid neighbour, unless `facing` is no direction, and presses OK.
void press_ok(Player& player, tarnwick::Direction facing);

}  // namespace drive
