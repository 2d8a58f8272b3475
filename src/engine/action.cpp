/*
 * Builds actions as lists of steps: each factory makes a single step, and then() joins lists or
 * attaches a callback. The chaining methods move the action out, so a named one needs std::move
 * and is spent afterwards.
 */
#include "engine/action.h"

namespace engine {
namespace {

Action single_step(Action::Kind kind, Seconds duration, Vec2 amount) {
  return Action({kind, to_microseconds(duration), amount, nullptr});
}

}  // namespace

Action::Action(Step step) { steps_.push_back(std::move(step)); }

Action Action::then(Action next) && {
  // Only the steps are taken over; whether `next` repeats is dropped.
  for (Step& step : next.steps_) steps_.push_back(std::move(step));
  return std::move(*this);
}

Action Action::then(Callback callback) && {
  // A step holds one callback, so a second one in a row gets an empty step, a wait of zero length,
  // and runs after the first.
  if (steps_.back().done) steps_.emplace_back();
  steps_.back().done = std::move(callback);
  return std::move(*this);
}

Action Action::forever() && {
  repeats_ = true;
  return std::move(*this);
}

Action delay(Seconds duration) { return single_step(Action::Kind::kWait, duration, {}); }

Action move_to(Seconds duration, Vec2 position) {
  return single_step(Action::Kind::kMoveTo, duration, position);
}

Action move_by(Seconds duration, Vec2 offset) {
  return single_step(Action::Kind::kMoveBy, duration, offset);
}

Action fade_to(Seconds duration, float opacity) {
  return single_step(Action::Kind::kFadeTo, duration, {opacity, 0});
}

Action fade_in(Seconds duration) { return fade_to(duration, 1); }

Action fade_out(Seconds duration) { return fade_to(duration, 0); }

Action scale_to(Seconds duration, float scale) {
  return single_step(Action::Kind::kScaleTo, duration, {scale, 0});
}

Action scale_by(Seconds duration, float factor) {
  return single_step(Action::Kind::kScaleBy, duration, {factor, 0});
}

}  // namespace engine
