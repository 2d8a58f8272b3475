/*
 * Finds things on the screen and touches them as a person would, through the director's touch
 * calls and not through the game's own methods. Lookups walk the shown nodes of the running scene
 * and return them in reading order; the touching methods choose one of these, wait out a fade,
 * scroll it into view and tap its middle. A tap or a step lets virtual time pass, so the scene may
 * have changed afterwards and nodes should be looked up again. Whatever cannot be found or does
 * not happen in time ends in a Failure.
 */
#include "drive/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/touch_spots.h"
#include "base/text.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/tile_map.h"
#include "explore/map_scene.h"
#include "explore/walker.h"

namespace drive {
namespace {

using engine::Node;
using engine::Seconds;
using engine::Vec2;
using namespace tarnwick;

constexpr Seconds kTapTime = 0.1;
// From one press to the next, so it includes the time of the tap.
constexpr Seconds kTapInterval = 0.5;
constexpr Seconds kLongestTapping = 30 * 60;
/// Longer than any fade, step, or wait for the cross key on entering a map.
constexpr Seconds kLongestWait = 10;

/// In the order of SceneId.
constexpr std::array<std::string_view, 8> kSceneNames = {
    "title", "town", "dungeon", "field", "battle", "quiz", "developer-room", "test-map"};

// A node that is fully transparent counts as not shown, though the scene still lists it.
template <typename T, typename Wanted>
std::vector<T*> shown(Node& scene, Wanted wanted) {
  std::vector<T*> found;
  engine::for_each_shown<T>(scene, [&](T& node) {
    if (wanted(node) && node.placement().opacity > 0) found.push_back(&node);
  });
  return found;
}

template <typename T>
std::vector<T*> in_reading_order(std::vector<T*> nodes) {
  // The y axis points up, hence the minus: (10, 200) and (50, 200) come before (5, 100). Nodes at
  // the same place keep the order of the scene.
  std::ranges::stable_sort(nodes, {}, [](const T* node) {
    const Vec2 place = node->placement().position;
    return std::pair(-place.y, place.x);
  });
  return nodes;
}

engine::ScrollView* scroll_view_around(const Node& node) {
  // Starts at the parent, so a scroll view is not taken to be around itself. Of nested views the
  // innermost is found.
  for (Node* outer = node.parent(); outer; outer = outer->parent()) {
    if (auto* view = dynamic_cast<engine::ScrollView*>(outer)) return view;
  }
  return nullptr;
}

/// A label's box may be much larger than its letters.
Vec2 middle_of(const Node& node) {
  const auto* label = dynamic_cast<const engine::Label*>(&node);
  if (!label) return node.screen_box().centre();
  // The ink is measured in the label's own units: with the box at (100, 50), an ink centre of (20,
  // 10) and a scale of 2, the middle is (140, 70).
  return node.screen_box().origin + label->block().ink.centre() * node.placement().scale;
}

}  // namespace

std::vector<engine::Button*> Player::buttons(std::string_view picture) {
  return in_reading_order(shown<engine::Button>(scene(), [&](const engine::Button& button) {
    return picture.empty() || button.normal_picture() == picture;
  }));
}

std::vector<engine::Label*> Player::labels(std::string_view part) {
  return in_reading_order(shown<engine::Label>(scene(), [&](const engine::Label& label) {
    // The first test is needed because an empty `part` is found in any text, even an empty one.
    return !label.text().empty() && label.text().find(part) != std::string::npos;
  }));
}

bool Player::sees_text(std::string_view part) { return !labels(part).empty(); }

bool Player::sees_picture(std::string_view picture) {
  const auto shows_it = [&](const engine::Sprite& sprite) { return sprite.picture() == picture; };
  return !shown<engine::Sprite>(scene(), shows_it).empty();
}

// The up arrow stands for the whole cross key.
bool Player::can_walk() { return !director().fading() && arrow_spot(scene(), Direction::kUp); }

MapPoint Player::leader() {
  const MapHooks* map = game().map.get();
  if (!map) throw Failure("no map scene is running");
  return map->leader_position();
}

bool Player::wall_at(MapPoint tile) {
  if (!game().map.get()) return false;
  // The stage's ground is the scene's first tile map; a cover drawn over the party comes after it.
  // On a ground without a wall layer, nothing blocks a step.
  const engine::TileMap* ground = nullptr;
  engine::for_each_shown<engine::TileMap>(scene(), [&](const engine::TileMap& map) {
    if (!ground) ground = &map;
  });
  if (!ground) throw Failure("the map scene shows no tile map");
  return ground->data().blocks(kWallLayer, to_vec(tile));
}

std::string Player::describe_place() {
  // The cast gives null both where no map runs and where the map is of another type.
  const auto* map = dynamic_cast<const MapScene*>(game().map.get());
  if (!map) return "no map";
  const Situation now = map->situation();
  const MapPoint at = map->leader_position();
  return fmt::format("map {} area {} entry {} story {} leader {} {}", now.map, now.area, now.entry,
                     now.story, at.x, at.y);
}

std::string Player::describe_screen() {
  std::string text = fmt::format("scene {}\n", name_of(scene_id()));
  for (const engine::Label* label : labels()) {
    // A line break in a text is written as a backslash and an n, which keeps each text on one line
    // of the description.
    text += fmt::format("text \"{}\"\n", base::replace_all(label->text(), "\n", "\\n"));
  }
  for (const engine::Button* button : buttons()) {
    const Vec2 place = middle_of(*button);
    text += fmt::format("button {} at {:.0f} {:.0f}\n", button->normal_picture(), place.x, place.y);
  }
  return text;
}

// The point is remembered because release() has to say where the finger was lifted.
void Player::press(Vec2 point) { director().touch_began(finger_ = point); }

void Player::slide(Vec2 point) { director().touch_moved(finger_ = point); }

void Player::release() { director().touch_ended(finger_); }

void Player::tap(Vec2 point) {
  press(point);
  wait(kTapTime);
  release();
}

void Player::tap(Node& node) {
  wait_out_fade();
  drag_into_view(node);
  // The middle is worked out after the drag, which may have moved the node.
  tap(middle_of(node));
}

void Player::push(std::string_view picture, int nth) {
  // Looked up after the fade, whose ticks may change what is shown.
  wait_out_fade();
  const auto found = buttons(picture);
  // This also catches push_entry() with a value that is not listed: it asks for one more than the
  // number of values, which fails when there is one button for each.
  if (nth < 1 || nth > std::ssize(found)) {
    throw Failure(fmt::format("{} buttons {} are visible", found.size(), picture));
  }
  tap(*found[nth - 1]);
}

void Player::push_text(std::string_view part) {
  wait_out_fade();
  const auto found = labels(part);
  if (found.empty()) throw Failure(fmt::format("no visible text holds \"{}\"", part));
  // A label that reads exactly `part` wins over earlier ones that merely contain it, so "Item" is
  // not mistaken for "Items".
  const auto exact = std::ranges::find(found, part, &engine::Label::text);
  tap(exact == found.end() ? *found.front() : **exact);
}

void Player::step(Direction direction, int times) {
  // A map that has gone counts as standing, since a step may lead out of it and would otherwise
  // never be seen to end.
  const auto standing = [this] { return !game().map.get() || !game().map.get()->stepping(); };
  for (; times > 0; --times) {
    if (!wait_until([this] { return can_walk(); }, kLongestWait)) {
      throw Failure("the cross key is not visible");
    }
    // A press while the party is still stepping would be lost, as a player's would.
    if (!wait_until(standing, kLongestWait)) throw Failure("the last step does not end");
    press(*arrow_spot(scene(), direction));
    // The finger stays down for a single tick, so that one press makes one step.
    tick();
    release();
    if (!wait_until(standing, kLongestWait)) throw Failure("the step does not end");
  }
}

void Player::tap_until(const std::function<bool()>& condition) {
  const Seconds end = elapsed() + kLongestTapping;
  while (!condition()) {
    if (elapsed() >= end) throw Failure("it has not come true in 30 minutes");
    tap(kFreeSpot);
    // Skipped once the condition holds, so no time passes after success. Otherwise 0.1 s of tap
    // and 0.4 s of waiting make up the interval.
    if (!condition()) wait(kTapInterval - kTapTime);
  }
}

void Player::wait_out_fade() {
  while (director().fading()) tick();
}

void Player::drag_into_view(Node& node) {
  const engine::ScrollView* view = scroll_view_around(node);
  if (!view || view->screen_box().contains(middle_of(node))) return;
  const Vec2 start = view->screen_box().centre();
  // The content follows the finger, so this distance brings the node to the height of the view's
  // centre: with the centre at 300 and the node at 100, the finger moves up by 200. Only the
  // height is corrected.
  const float distance = start.y - middle_of(node).y;
  press(start);
  slide(start + Vec2(0, distance));
  release();
}

// The enumerator is the index, so a new scene needs its name at the same position in kSceneNames;
// a value past the end throws std::out_of_range.
std::string_view name_of(SceneId scene) { return kSceneNames.at(static_cast<size_t>(scene)); }

SceneId scene_named(std::string_view name) {
  const auto found = std::ranges::find(kSceneNames, name);
  if (found == kSceneNames.end()) throw Failure(fmt::format("there is no scene \"{}\"", name));
  return static_cast<SceneId>(found - kSceneNames.begin());
}

}  // namespace drive
