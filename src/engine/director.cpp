/*
 * Runs one scene and, during the first half of a fade, still advances and draws the one it
 * replaced. Replaced scenes are only parked by replace_scene; a later tick frees them before it
 * advances a scheduler. Touches wait until the fade is over.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/scene.h"

namespace engine {

Director::Director(Assets& assets) : assets_(assets) {}

Director::~Director() = default;

void Director::replace_scene(std::unique_ptr<Scene> next, Fade fade) {
  if (scene_) scene_->leave();
  // A scene that is replaced before it was ever on screen is not shown at all.
  if (!outgoing_) outgoing_ = std::move(scene_);
  // Not null only if outgoing_ was already taken.
  if (scene_) discarded_.push_back(std::move(scene_));
  scene_ = std::move(next);
  fade_color_ = fade.color;
  fade_left_ = fade_length_ = to_microseconds(fade.duration);
}

void Director::close() {
  discarded_.clear();
  outgoing_.reset();
  scene_.reset();
}

void Director::tick() {
  now_ += kTick;
  fade_left_ = std::max<Microseconds>(0, fade_left_ - kTick);
  // With a fade of zero length this frees the old scene at the next tick.
  if (fade_left_ <= fade_length_ / 2) outgoing_.reset();
  discarded_.clear();
  if (outgoing_) outgoing_->scheduler().advance(kTick);
  // The raw pointer stays valid if the scene's own code calls replace_scene, which moves the scene
  // to outgoing_ or discarded_.
  if (Scene* running = scene_.get()) {
    running->scheduler().advance(kTick);
    running->destroy_removed_nodes();
  }
}

std::optional<Microseconds> Director::idle_time() const {
  if (fading() || outgoing_) return 0;
  return scene_ ? scene_->scheduler().idle_time() : std::nullopt;
}

void Director::touch_began(Vec2 point) {
  if (takes_touches()) scene_->touches().began(*scene_, point);
}

void Director::touch_moved(Vec2 point) {
  if (takes_touches()) scene_->touches().moved(point);
}

void Director::touch_ended(Vec2 point) {
  if (takes_touches()) scene_->touches().ended(point);
}

void Director::render(Canvas& canvas) const {
  const bool first_half = fade_left_ > fade_length_ / 2;
  if (const Scene* shown = first_half ? outgoing_.get() : scene_.get()) shown->render(canvas, {});
  if (!fading()) return;
  const float left = static_cast<float>(fade_left_) / static_cast<float>(fade_length_);
  // Opacity is 0 at both ends and 1 midway, where the scenes swap; with 0.75 left it is 0.5.
  canvas.add(Fill{fade_color_}, kScreen, 1 - std::abs(2 * left - 1));
}

}  // namespace engine
