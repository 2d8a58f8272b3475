// The shrine's jewels: one for each spot visited. They are counted towards rewards, never spent.
#pragma once

#include <vector>

#include "base/data.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace tarnwick {

/// Whether a position can be believed. A latitude of 0 is how a device says "not yet".
[[nodiscard]] bool is_fix(Coordinates position);

[[nodiscard]] bool is_visited(const Store& store, int spot);
/// Answers whether this was the first visit, which earns the jewel.
bool visit_spot(Store& store, int spot);

/// A row of shrine_rewards.tsv.
struct ShrineReward {
  base::Line line;
  int number = 0;  ///< From 1.
  int jewels = 0;
  int item = 0;
  /// For an item that only names a bundle, what it holds and how many; else 0.
  int holds = 0;
  int pieces = 0;
};

[[nodiscard]] const std::vector<ShrineReward>& shrine_rewards();

/// The lowest reward that is due or, with none, the next to be earned; null after the last.
[[nodiscard]] const ShrineReward* item_get_check(const Store& store);
[[nodiscard]] bool is_earned(const Store& store, const ShrineReward& reward);

}  // namespace tarnwick
