/*
 * Works out walking frames and the facing test from the frame code alone, with no state of its
 * own. The codes 1 to 16 fall into four runs of four, one for each direction.
 */
#include "core/walking.h"

#include <fmt/core.h>

namespace tarnwick {

std::string walker_picture(Character who, int frame_code) {
  return fmt::format("pc{}_{}.png", number_of(who), frame_code);
}

int moveReturn2(int frame_code) {
  const int first = frame::first(frame::facing(frame_code));
  if (first == 0) return frame_code;
  // Wraps within the run: 6 gives 5 + 2 % 4 = 7, and 8 gives 5 + 4 % 4 = 5.
  return first + (frame_code - first + 1) % frame::kPerFacing;
}

int moveReturn(int frame_code, Direction direction) {
  const Direction facing = frame::facing(frame_code);
  if (direction != Direction::kNone && direction != facing) return frame::first(direction);
  return facing == Direction::kNone ? 0 : moveReturn2(frame_code);
}

int moveReturn3(int frame_code) {
  // Runs start at 1, 5, 9 and 13, so odd codes are first and third frames, and two steps swap
  // them: 5, 7, 5.
  const bool sways = frame::facing(frame_code) != Direction::kNone && frame_code % 2 == 1;
  return sways ? moveReturn2(moveReturn2(frame_code)) : frame::kDown;
}

bool bikuriCheck(MapPoint leader, int frame_code, MapPoint target, TargetKind kind, FarReach far) {
  const Direction facing = frame::facing(frame_code);
  const auto ahead = [&](int tiles) { return target == stepped(leader, facing, tiles); };
  switch (facing) {
    case Direction::kUp:
      return ahead(1) || (kind == TargetKind::kCounter && ahead(2));
    // From above, the tile next to the leader holds a person's head.
    case Direction::kDown:
      // Distances are exact: a person directly below the leader does not match, one two tiles
      // below does.
      return ahead(kind == TargetKind::kItem ? 1 : 2) || (far.down && ahead(3));
    case Direction::kRight:
      return ahead(1) || (far.right && ahead(2));
    case Direction::kLeft:
      return ahead(1) || (far.left && ahead(2));
    case Direction::kNone:
      break;
  }
  return false;
}

}  // namespace tarnwick
