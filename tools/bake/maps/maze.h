/// Winding ways and chambers between the places that a floor must have.
#pragma once

#include "bake/maps/canvas.h"

namespace bake::maps {

struct MazeStyle {
  /// Tiles from one junction to the next.
  int spacing = 9;
  /// Tiles across a passage.
  int width = 3;
  /// Halls and corridors rather than caverns and paths.
  bool square = false;
  /// If not 0, the walk from one exit to the next should take about this many steps.
  int steps = 0;
  /// Tiles beyond the outermost places that the junctions may spread, where a floor's places lie
  /// in a line and would leave the ways no room to wind.
  int room = 0;
};

/// Opens floor that reaches every start, exit and target, with side branches and a few loops.
void carve_maze(Canvas& canvas, const MazeStyle& style, const Dice& dice);

/// Opens what is left standing too thin to be drawn as a wall `height` tiles high.
void open_slivers(Canvas& canvas, int height);

}  // namespace bake::maps
