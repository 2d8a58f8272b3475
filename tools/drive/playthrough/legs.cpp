/*
 * Moves the leader along a path by holding an arrow for each straight stretch, and presses OK at
 * what he faces. A fade or an event stops the walk early, so the steps are counted as they happen.
 */
#include "drive/playthrough/legs.h"

#include <fmt/core.h>

#include "app/touch_spots.h"
#include "core/keys.h"
#include "drive/player.h"
#include "engine/scene.h"

namespace drive {
namespace {

using namespace tarnwick;

bool is_disturbed(Player& player) {
  return player.director().fading() || player.store.get(key::eventstop) != 0;
}

/// Lets go during the last step, as a thumb would. Answers the steps taken.
int walk_straight(Player& player, Direction direction, int steps) {
  const MapHooks& map = *player.game().map.get();
  MapPoint reached = map.leader_position();
  int taken = 0;
  player.press(arrow_spot(player.scene(), direction).value());
  // The leader's position is that of the tile he is stepping to.
  for (; !is_disturbed(player); player.tick()) {
    // The position changes as a step begins, so the last step is counted while it is still under
    // way.
    if (std::exchange(reached, map.leader_position()) != map.leader_position()) ++taken;
    if (!map.stepping()) {
      throw Failure(fmt::format("something unseen bars the way at {} {}", reached.x, reached.y));
    }
    if (taken == steps) break;
  }
  // Also reached after a disturbance. The wait lets the step finish before the next stretch
  // begins.
  player.release();
  while (!is_disturbed(player) && map.stepping()) player.tick();
  return taken;
}

}  // namespace

Stroll walk(Player& player, std::span<const Direction> path) {
  Stroll stroll;
  for (auto next = path.begin(); next != path.end() && stroll.undisturbed;) {
    // Finds where the direction changes: up, up, right becomes two steps up and then one right.
    const auto turn = std::find_if(next, path.end(), [&](Direction step) { return step != *next; });
    stroll.steps += walk_straight(player, *next, static_cast<int>(turn - next));
    stroll.undisturbed = !is_disturbed(player);
    next = turn;
  }
  return stroll;
}

void press_ok(Player& player, Direction facing) {
  if (facing != Direction::kNone) player.step(facing);
  player.push("btn_ok.png");
  // Being still able to walk means that nothing opened.
  if (player.can_walk()) throw Failure("OK opens nothing");
}

}  // namespace drive
