// Actions: what a node does over time, as values that chain.
//
//   sprite.run(move_to(0.3, door).then(fade_out(1)).then([this] { leave(); }));
#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "engine/time.h"

namespace engine {

using Callback = std::function<void()>;

class Action {
 public:
  enum class Kind { kWait, kMoveTo, kMoveBy, kFadeTo, kScaleTo, kScaleBy };

  struct Step {
    Kind kind = Kind::kWait;
    Microseconds duration = 0;
    Vec2 amount;    ///< Fades and scales use x alone.
    Callback done;  ///< Runs once the step has ended exactly on its target.
  };

  explicit Action(Step step);

  [[nodiscard]] Action then(Action next) &&;
  [[nodiscard]] Action then(Callback callback) &&;
  /// Starts again whenever it ends. It must take some time.
  [[nodiscard]] Action forever() &&;

  [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }
  [[nodiscard]] bool repeats() const { return repeats_; }

 private:
  std::vector<Step> steps_;
  bool repeats_ = false;
};

[[nodiscard]] Action delay(Seconds duration);
[[nodiscard]] Action move_to(Seconds duration, Vec2 position);
[[nodiscard]] Action move_by(Seconds duration, Vec2 offset);
/// Fades start from the current opacity and never touch visibility.
[[nodiscard]] Action fade_to(Seconds duration, float opacity);
[[nodiscard]] Action fade_in(Seconds duration);
[[nodiscard]] Action fade_out(Seconds duration);
[[nodiscard]] Action scale_to(Seconds duration, float scale);
[[nodiscard]] Action scale_by(Seconds duration, float factor);

}  // namespace engine
