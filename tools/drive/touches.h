// Seeded random touches from the saves of every stage of the story.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "drive/scenario.h"

namespace drive {

struct TouchOptions {
  /// Shared out evenly over the stages.
  int touches = 0;
  std::uint64_t seed = 1;
  /// Takes a line for each stage that fails, with what the screen showed, and the totals.
  std::function<void(std::string_view)> print;
};

/// Plays the story through once to save each stage, then touches at random from each save. Each
/// stage is a case of `tally`; it fails when the game throws, misses a picture or sound, or is
/// left where a player can neither walk again nor reach the title.
void touch_at_random(const TouchOptions& options, Tally& tally);

}  // namespace drive
