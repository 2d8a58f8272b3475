// What the first perfect series of each level wins.
#pragma once

namespace tarnwick {
struct Game;
}

namespace tarnwick::quiz {

/// Hands the level's prize over and marks the level as cleared, unless it was cleared before.
/// False when the bag has no room: nothing changes then, and the prize is still to be won.
[[nodiscard]] bool award_prize(Game& game, int level);

}  // namespace tarnwick::quiz
