/*
 * Reads the quests, picks out those of a town and pays their rewards. A quest's progress is a
 * number in the store, and pay_quest moves it from kAchieved to kPaid as its last step, so a quest
 * is paid once and one refused for a full bag can be claimed later.
 */
#include "facilities/rules/quests.h"

#include "base/table.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"

namespace tarnwick {

Quest::Pay Quest::pay() const {
  if (item == 0) return Pay::kMoney;
  return item_kind(item) == ItemKind::kAbility ? Pay::kAbility : Pay::kItem;
}

const std::vector<Quest>& all_quests() {
  static const auto table = base::read_table("facilities/quests.tsv", [](const base::Row& row) {
    return Quest{.line = row.line(),
                 .number = row.integer("quest"),
                 .town = row.integer("town"),
                 .item = row.integer("item"),
                 .money = row.integer("money")};
  });
  return table;
}

std::vector<Quest> QueSet(int town) {
  std::vector<Quest> offered = all_quests();
  // Works on a copy, so the shared table keeps its rows.
  std::erase_if(offered, [town](const Quest& quest) { return quest.town != town; });
  return offered;
}

QuestState quest_state(const Store& store, const Quest& quest) {
  // The cast checks nothing: the numbers of QuestState must stay as stored.
  return static_cast<QuestState>(store.get(key::quest(quest.number)));
}

bool pay_quest(Store& store, const Quest& quest) {
  if (quest_state(store, quest) != QuestState::kAchieved) return false;
  if (quest.pay() == Quest::Pay::kMoney) {
    add_gold(store, quest.money);
  } else if (quest.pay() == Quest::Pay::kAbility) {
    store.set(key::abi_get(item_ability(quest.item)), true);
  } else if (quest.item == kFairyStoneUpgrade) {
    // Raises a counter and comes before the bag branch, so a full bag cannot hold this reward up.
    store.add(key::kenzya, 1);
  } else if (!add_to_bag(store, quest.item)) {
    return false;
  }
  store.set(key::quest(quest.number), static_cast<int>(QuestState::kPaid));
  return true;
}

}  // namespace tarnwick
