// The list of a member's spells or of the bag, with the window that describes a piece of equipment.
#pragma once

#include <functional>
#include <vector>

#include "battle/rules/fight.h"
#include "core/ui/entry_list.h"
#include "core/ui/item_window.h"

namespace tarnwick::battle {

class ChoiceList : public engine::Node {
 public:
  /// `on_choose` gets a spell or item number, or 0 for a spell that is not learnt yet.
  ChoiceList(Node& parent, const Fight& fight, std::function<void(int)> on_choose);

  void open_spells(Slot member);
  void open_bag();
  void close();

 private:
  /// Shows the list with these entries.
  void ScrollViewAdd1(const std::vector<ui::Entry>& entries);
  void PushItemData(int index);

  const Fight& fight_;
  std::vector<int> numbers_;  ///< Of the entries.
  engine::Sprite& back_;
  ui::EntryList& list_;
  ui::ItemWindow& details_;
};

}  // namespace tarnwick::battle
