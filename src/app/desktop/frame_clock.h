// Turns real time into ticks, and says how long the loop may sleep.
#pragma once

#include <optional>

#include "engine/time.h"

namespace tarnwick {

/// Every `now` is a reading of one steady clock.
class FrameClock {
 public:
  /// Time lost beyond this (a slow disk, a suspended machine) is dropped, not replayed at once.
  static constexpr engine::Microseconds kLongestStall = 6 * engine::kTick;
  static constexpr engine::Microseconds kLongestSleep = engine::to_microseconds(1);

  explicit FrameClock(engine::Microseconds now) : ticked_until_(now) {}

  /// Until the first tick in which something happens. `idle` is the director's idle time.
  [[nodiscard]] engine::Microseconds sleep_time(engine::Microseconds now,
                                                std::optional<engine::Microseconds> idle) const;

  /// How many ticks are due after a sleep that was meant to last `planned_sleep`.
  [[nodiscard]] int take_ticks(engine::Microseconds now, engine::Microseconds planned_sleep);

  /// Forgets the time until now, in which the game stood still.
  void skip_to(engine::Microseconds now) { ticked_until_ = now; }

 private:
  engine::Microseconds ticked_until_;
};

}  // namespace tarnwick
