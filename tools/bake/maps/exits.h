/// Gives exits their look: stairs, a doorway in the rock, a lane that runs on out of sight.
#pragma once

#include "bake/maps/canvas.h"

namespace bake::maps {

struct ExitStyle {
  /// The surface of a lane, and how far it runs.
  const Terrain* lane = nullptr;
  int length = 0;
  /// For a single tile that is entered northwards. Without one, that is a lane too.
  const Prop* doorway = nullptr;
  const Prop* stairs_up = nullptr;
  const Prop* stairs_down = nullptr;
};

/// The exit whose mouth holds that tile. Throws std::runtime_error when there is none.
[[nodiscard]] const Exit& exit_at(const Canvas& canvas, Cell tile);

[[nodiscard]] bool is_finished(const Canvas& canvas, const Exit& exit);

/// Puts the prop, if there is one, on the exit and behind it. The exit then needs nothing more.
void mark_exit(Canvas& canvas, const Exit& exit, const Prop* prop);

/// Runs the exit on for `length` tiles as scenery, and bars the ground on both sides of it.
void lay_lane(Canvas& canvas, const Exit& exit, const Terrain& surface, int length);

/// Sets the exit, which is entered northwards, into a wall or a knoll.
void set_doorway(Canvas& canvas, const Exit& exit, const Prop& prop);

/// Finishes every exit that is left, but for the doors of interiors, which get houses.
void finish_exits(Canvas& canvas, const ExitStyle& style);

}  // namespace bake::maps
