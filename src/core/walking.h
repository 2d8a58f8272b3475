// Walking frames, and the test of whether the leader faces something.
#pragma once

#include <string>

#include "core/types.h"

namespace tarnwick {

/// The picture of a party character at a frame code.
[[nodiscard]] std::string walker_picture(Character who, int frame_code);

/// The next of the four frames of the same facing; a code outside 1 to 16 stays as it is.
[[nodiscard]] int moveReturn2(int frame_code);

/// The frame after a step: the next one when the walker already faces `direction` or there is
/// none, else the first frame of that direction.
[[nodiscard]] int moveReturn(int frame_code, Direction direction);

/// Alternates between the first and third frame of a facing; any other code gives 1.
[[nodiscard]] int moveReturn3(int frame_code);

/// People stand two tiles tall, items one, and a counter puts a desk before its keeper.
enum class TargetKind { kPerson = 0, kCounter = 1, kItem = 2 };

/// From which sides a target can also be reached over one more tile. Each flag is named for the
/// way the leader faces.
struct FarReach {
  bool down = false;
  bool right = false;
  bool left = false;
};

/// Whether the leader stands where the target can be talked to, and looks at it.
[[nodiscard]] bool bikuriCheck(MapPoint leader, int frame_code, MapPoint target, TargetKind kind,
                               FarReach far = {});

}  // namespace tarnwick
