// The guild's quests: where they are offered and what they pay.
#pragma once

#include <vector>

#include "base/data.h"
#include "platform/store.h"

namespace tarnwick {

/// A row of quests.tsv.
struct Quest {
  enum class Pay { kMoney, kItem, kAbility };

  base::Line line;
  int number = 0;
  int town = 0;
  /// An item, an ability by its item number, or 0 for a quest that pays `money`.
  int item = 0;
  int money = 0;

  [[nodiscard]] Pay pay() const;
};

/// As `key::quest` holds it.
enum class QuestState { kOpen = 0, kAchieved = 1, kPaid = 2 };

/// The reward that strengthens the fairy stone instead of going into the bag.
inline constexpr int kFairyStoneUpgrade = 32;

[[nodiscard]] const std::vector<Quest>& all_quests();
/// The quests on a town's board.
[[nodiscard]] std::vector<Quest> QueSet(int town);
[[nodiscard]] QuestState quest_state(const Store& store, const Quest& quest);

/// Pays for an achieved quest. False, with nothing changed, for any other and when the bag has no
/// room for the reward.
bool pay_quest(Store& store, const Quest& quest);

}  // namespace tarnwick
