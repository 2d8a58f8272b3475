/*
 * Turns made-up times into sleeps and whole ticks, checking that a fraction of a tick is carried
 * over and that a long stall is cut short.
 */
#include "app/desktop/frame_clock.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using engine::kTick;

TEST(FrameClock, SleepsUntilTheTickOfTheNextEventAndThenReplaysTheSleep) {
  FrameClock clock(0);
  EXPECT_EQ(clock.sleep_time(100, 0), kTick - 100);
  EXPECT_EQ(clock.sleep_time(0, std::nullopt), FrameClock::kLongestSleep);

  const auto sleep = clock.sleep_time(0, 29 * kTick + 1);
  // The event falls just past tick 29, so the sleep must reach tick 30.
  EXPECT_EQ(clock.take_ticks(sleep + kTick / 2, sleep), 30);
  EXPECT_EQ(clock.take_ticks(sleep + kTick, 0), 1) << "the half tick left over counts";
}

TEST(FrameClock, ALongStallIsNotReplayed) {
  FrameClock clock(0);
  const auto an_hour = engine::to_microseconds(3600);
  EXPECT_EQ(clock.take_ticks(an_hour, 0), FrameClock::kLongestStall / kTick);
  EXPECT_EQ(clock.take_ticks(an_hour + kTick, kTick), 1);
}

}  // namespace
}  // namespace tarnwick
