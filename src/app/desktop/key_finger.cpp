/*
 * Holds one finger on the cross key: `held_` orders the pressed arrows, newest last, and `update`
 * brings the open touch, `touching_`, into line with them.
 */
#include "app/desktop/key_finger.h"

#include "app/touch_spots.h"
#include "engine/scene.h"

namespace tarnwick {

void KeyFinger::press_arrow(Direction arrow) {
  std::erase(held_, arrow);
  held_.push_back(arrow);
  update();
}

void KeyFinger::release_arrow(Direction arrow) {
  // With left and then up held, letting go of up walks left again.
  std::erase(held_, arrow);
  update();
}

void KeyFinger::release_all() {
  held_.clear();
  lift();
}

void KeyFinger::confirm() {
  // Ends the arrow's touch before the tap begins.
  release_all();
  const engine::Vec2 spot = ok_spot(*director_.scene()).value_or(kFreeSpot);
  director_.touch_began(spot);
  director_.touch_ended(spot);
}

void KeyFinger::update() {
  // During a fade only the touch ends; `held_` stays, so that the walk can resume.
  if (held_.empty() || director_.fading()) return lift();
  const auto spot = arrow_spot(*director_.scene(), held_.back());
  if (!spot) return lift();
  if (!touching_) {
    director_.touch_began(*spot);
  } else if (touching_ != spot) {
    director_.touch_moved(*spot);
  }
  touching_ = spot;
}

void KeyFinger::lift() {
  if (touching_) director_.touch_ended(*touching_);
  touching_.reset();
}

}  // namespace tarnwick
