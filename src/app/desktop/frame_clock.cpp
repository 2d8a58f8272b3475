/*
 * Counts whole ticks since `ticked_until_`, which advances by whole ticks so that the remainder
 * carries over.
 */
#include "app/desktop/frame_clock.h"

#include <algorithm>

namespace tarnwick {

using engine::kTick;
using engine::Microseconds;

Microseconds FrameClock::sleep_time(Microseconds now, std::optional<Microseconds> idle) const {
  // Rounded up, and at least one: an idle time of 2.5 ticks gives 3.
  const auto ticks = std::max<Microseconds>(1, (idle.value_or(kLongestSleep) + kTick - 1) / kTick);
  return std::clamp<Microseconds>(ticked_until_ + ticks * kTick - now, 0, kLongestSleep);
}

int FrameClock::take_ticks(Microseconds now, Microseconds planned_sleep) {
  // After a planned sleep of 2 ticks, at most 8 are due, however late it is.
  ticked_until_ = std::max(ticked_until_, now - planned_sleep - kLongestStall);
  const Microseconds ticks = (now - ticked_until_) / kTick;
  ticked_until_ += ticks * kTick;
  return static_cast<int>(ticks);
}

}  // namespace tarnwick
