/// The ways that join everything the party must reach.
#pragma once

#include "bake/maps/canvas.h"

namespace bake::maps {

struct RoadStyle {
  /// What the ways between starts and exits are surfaced with; null leaves them unmarked.
  const Terrain* surface = nullptr;
  int width = 1;
  /// What carries a way over water.
  const Terrain* deck = nullptr;
  /// Streets run straight; trails wander.
  bool straight = false;
};

/// Joins all starts, exits and talk targets, along existing roads and floor where it can and
/// through anything else that is not barred or built where it must, and keeps those ways free.
/// Throws std::runtime_error, naming the tile, when there is no way.
void connect(Canvas& canvas, const RoadStyle& style, const Dice& dice);

/// Makes `tile` the only gap in a barrier across the way `along` (kNorth or kEast) that reaches
/// `reach` tiles to either side.
void bar_around(Canvas& canvas, Cell tile, Cell along, int reach);

}  // namespace bake::maps
