// What a play-through has cost, stage by stage, and whether that is within the game's limits.
#pragma once

#include <string>
#include <vector>

#include "drive/playthrough/battle_hands.h"

namespace drive {

/// Everything done while "story_flg" had one value, including what a defeat undid.
struct StageRecord {
  int story = 0;
  // The leader's level and the money when the stage began, and the money when it ended.
  int level = 0;
  int money = 0;
  int money_left = 0;
  int steps = 0;
  /// The random encounters.
  std::vector<BattleResult> fights;
  /// Those of them that were sought out, to grow after a defeat.
  int extra_fights = 0;
  /// Every try at the stage's story battles.
  std::vector<BattleResult> bosses;
  /// Between the battles; the battles count their own.
  Heals heals;
  double minutes = 0;

  [[nodiscard]] int defeats() const;
  /// In the battles and between them.
  [[nodiscard]] Heals all_heals() const;
};

/// All the stages as one, with the level and the money left of the last.
[[nodiscard]] StageRecord total_of(const std::vector<StageRecord>& stages);

[[nodiscard]] std::string table_heading();
[[nodiscard]] std::string table_row(const StageRecord& stage);
[[nodiscard]] std::string table_total(const std::vector<StageRecord>& stages);

/// Where the last of the stages breaks a limit of the game's balance, each as a sentence.
[[nodiscard]] std::vector<std::string> imbalances(const std::vector<StageRecord>& stages);

}  // namespace drive
