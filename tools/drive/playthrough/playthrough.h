// The test player: from an empty store to the staff roll and back to the title, by touches alone.
// It reads the game's state, tables and maps, but writes no key and skips no battle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/playthrough/errands.h"
#include "drive/playthrough/report.h"
#include "drive/playthrough/title_hands.h"
#include "drive/scenario.h"
#include "platform/store.h"

namespace drive {

/// The value of "story_flg" at the staff roll.
inline constexpr int kLastStage = 96;

/// The game as it was saved when the party could first walk in a stage. To play on from it, give
/// `store` to a Player's `disk.content`, restart it and call `continue_game` with `slot`.
struct StageSave {
  int story = 0;
  int slot = 0;
  tarnwick::StoreValues store;
};

struct PlaythroughOptions {
  std::uint64_t seed = 1;
  Language language = Language::kJapanese;
  /// The limits of the balance are asked only of the thorough player.
  Temper temper = Temper::kThorough;
  /// If not empty, a screenshot of each stage and of each story battle goes here.
  std::string shots_folder;
  /// Takes the table of stages and the failures, a line at a time. May be empty, like the next.
  std::function<void(std::string_view)> print;
  /// Called once for each stage from 1 on.
  std::function<void(const StageSave&)> on_stage;
};

/// Each stage is a case of `tally`. It fails when it breaks a limit of the balance, and when the
/// game freezes, leads nowhere or gives a wrong result, which also ends the play.
std::vector<StageRecord> play_through(const PlaythroughOptions& options, Tally& tally);

}  // namespace drive
