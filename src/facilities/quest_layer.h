// The guild's quest board: lists a town's quests and pays for those achieved.
#pragma once

#include <vector>

#include "engine/scroll_view.h"
#include "facilities/facility_layer.h"
#include "facilities/rules/quests.h"

namespace tarnwick {

class QuestLayer : public FacilityLayer {
 public:
  QuestLayer(engine::Node& parent, Game& game, int town);

  /// Begins the visit, and is where the back button leads.
  void Quest_select();

 private:
  void PushList();
  /// Builds the rows.
  void ScrollViewAdd1();
  void add_row(const Quest& quest, float y);
  void SelectItem(const Quest& quest, engine::Button& row);
  /// Reports the selected quest.
  void PushKetei();
  void announce_payment();
  /// One of the texts `prefix`_money, `prefix`_item and `prefix`_ability, naming the reward.
  [[nodiscard]] std::string reward_text(std::string_view prefix, const Quest& quest) const;

  const std::vector<Quest> quests_;
  const Quest* selected_ = nullptr;
  engine::ScrollView& list_;
  std::vector<engine::Button*> rows_;
  engine::Node& report_;
};

}  // namespace tarnwick
