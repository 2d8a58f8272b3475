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
/// stage is a case of `tally`; it fails when the game throws or freezes, misses a picture or sound,
/// saves a slot that it would not continue, or is left where the party truly cannot go on (see
/// WayOut::find). A failure gives what plays it again, the place and the screen.
void touch_at_random(const TouchOptions& options, Tally& tally);

}  // namespace drive
