/*
 * Finds where to tap an arrow or the OK button by walking the shown sprites of a scene and
 * matching the start of their picture names; a button that is not shown gives no spot.
 */
#include "app/touch_spots.h"

#include "engine/sprite.h"

namespace tarnwick {
namespace {

/// By the start of the picture's name, which its pressed form shares.
std::optional<engine::Vec2> spot_of(engine::Node& scene, std::string_view stem) {
  std::optional<engine::Vec2> spot;
  engine::for_each_shown<engine::Sprite>(scene, [&](const engine::Sprite& sprite) {
    // The walk has no early end, so when several sprites match, the last one visited wins.
    if (sprite.picture().starts_with(stem)) spot = sprite.screen_box().centre();
  });
  return spot;
}

}  // namespace

std::optional<engine::Vec2> arrow_spot(engine::Node& scene, Direction direction) {
  switch (direction) {
    case Direction::kUp:
      return spot_of(scene, "key_ue");
    case Direction::kDown:
      return spot_of(scene, "key_sita");
    case Direction::kRight:
      return spot_of(scene, "key_migi");
    case Direction::kLeft:
      return spot_of(scene, "key_hidari");
    case Direction::kNone:
      break;
  }
  return std::nullopt;
}

std::optional<engine::Vec2> ok_spot(engine::Node& scene) { return spot_of(scene, "btn_ok"); }

}  // namespace tarnwick
