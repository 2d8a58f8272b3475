// Runs the current scene and fades from one scene to the next.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/time.h"

namespace engine {

class Assets;
class Canvas;
class Scene;

/// The old scene sinks into the colour for half the time, and the new one rises from it.
struct Fade {
  Seconds duration = 0;
  Color color = kBlack;
};

class Director {
 public:
  explicit Director(Assets& assets);
  ~Director();

  [[nodiscard]] Assets& assets() const { return assets_; }
  /// The running scene; null before the first.
  [[nodiscard]] Scene* scene() const { return scene_.get(); }
  [[nodiscard]] bool fading() const { return fade_left_ > 0; }

  /// `next` runs from now on. The old scene only finishes its moves, and is destroyed later, so
  /// its own code may call this.
  void replace_scene(std::unique_ptr<Scene> next, Fade fade = {});
  /// Destroys every scene, before the things they refer to go.
  void close();

  /// Advances time by one kTick.
  void tick();
  /// The time that has been ticked away.
  [[nodiscard]] Microseconds now() const { return now_; }
  /// How long the screen will stay as it is without a touch; no value if that is for ever.
  [[nodiscard]] std::optional<Microseconds> idle_time() const;

  /// Nothing is delivered during a fade.
  void touch_began(Vec2 point);
  void touch_moved(Vec2 point);
  void touch_ended(Vec2 point);

  void render(Canvas& canvas) const;

 private:
  [[nodiscard]] bool takes_touches() const { return scene_ && !fading(); }

  Assets& assets_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> outgoing_;  ///< On screen during the first half of a fade.
  std::vector<std::unique_ptr<Scene>> discarded_;
  Color fade_color_;
  Microseconds fade_length_ = 0;
  Microseconds fade_left_ = 0;
  Microseconds now_ = 0;
};

}  // namespace engine
