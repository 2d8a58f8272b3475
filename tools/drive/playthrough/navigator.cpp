/*
 * Turns a planned way into held arrows and, at a talk target, into a press of OK. `follow` either
 * warps or gives the path to `walk`, which cuts it into straight runs for `walk_straight`;
 * `seek_fight` repeats a two-step path through the same methods. The walking loops end once
 * `has_screen` turns false, at a fade or an event stop.
 */
#include "drive/playthrough/navigator.h"

#include <fmt/core.h>

#include "app/touch_spots.h"
#include "base/log.h"
#include "battle/rules/encounter.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/chronicle.h"
#include "drive/playthrough/menu_hands.h"
#include "engine/scene.h"

namespace drive {

using namespace tarnwick;

bool Navigator::walk(const Path& path) {
  for (auto next = path.begin(); next != path.end() && has_screen();) {
    // Finds where the run of equal steps ends: up, up, left gives a run of 2, then one of 1.
    const auto turn = std::find_if(next, path.end(), [&](Direction step) { return step != *next; });
    walk_straight(*next, static_cast<int>(turn - next));
    next = turn;
  }
  return has_screen();
}

const TalkTarget* Navigator::follow(const Way& way) {
  const auto place = [](const MapRow* row) { return row->line.place(); };
  base::log_debug("{} steps to {}", way.steps, std::visit(place, way.destination));
  if (way.warp) {
    MenuHands(player_).warp(*way.warp);
    return nullptr;
  }
  if (!walk(way.path)) return nullptr;

  const auto* target = std::get_if<const TalkTarget*>(&way.destination);
  // The party still has the screen after the whole path, which is right only beside a talk target.
  if (!target || !way.arrives) throw Failure("an exit or an event does not work");
  if (way.facing != Direction::kNone) player_.step(way.facing);  // Against something solid.
  player_.push("btn_ok.png");
  if (player_.can_walk()) throw Failure(place(*target) + ": OK opens nothing");
  return *target;
}

bool Navigator::seek_fight(const Floor& floor) {
  if (!battle::is_inhabited(floor.situation().map, floor.situation().area)) return false;
  const MapPoint start = player_.leader();
  for (const Direction out : kDirections) {
    if (floor.ground(stepped(start, out)) != Ground::kOpen) continue;
    const Direction back = Walks(floor, stepped(start, out)).path_to(start).front();
    while (walk({out, back})) chronicle_.watch();
    return true;
  }
  return false;
}

// Lets go during the last step, as a thumb would.
void Navigator::walk_straight(Direction direction, int steps) {
  const MapHooks& map = *player_.game().map.get();
  MapPoint reached = map.leader_position();
  player_.press(arrow_spot(player_.scene(), direction).value());
  for (; has_screen(); player_.tick()) {
    // This is tested before the loop's first tick, so a step must be under way as soon as `press`
    // returns.
    if (!map.stepping()) {
      throw Failure(fmt::format("something unseen bars the way at {} {}", reached.x, reached.y));
    }
    // The leader's position is that of the tile he is stepping to.
    if (std::exchange(reached, map.leader_position()) == map.leader_position()) continue;
    // Reached only when the leader's tile has changed, so a step counts once however many ticks it
    // takes.
    ++chronicle_.stage().steps;
    if (--steps == 0) break;
  }
  player_.release();
  while (has_screen() && map.stepping()) player_.tick();
}

bool Navigator::has_screen() {
  return !player_.director().fading() && player_.store.get(key::eventstop) == 0;
}

}  // namespace drive
