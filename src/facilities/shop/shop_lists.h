// The shop's browsing screen: the party above, and below it the goods or what the party owns.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/ui/entry_list.h"
#include "core/ui/item_window.h"
#include "facilities/rules/trade.h"
#include "menu/party_cards.h"

namespace tarnwick {

/// The first tap on an entry selects it, the second chooses it.
class ShopLists : public engine::Node {
 public:
  ShopLists(engine::Node& parent, Game& game);

  void list_goods(const std::vector<int>& goods, const std::function<void(int item)>& on_choose);
  /// Starts with the bag; the tabs and the members' cards lead to what is worn.
  void list_belongings(const std::function<void(const Belonging&)>& on_choose);
  /// Shows the list as it was left, with nothing selected.
  void reopen();

 private:
  /// Lists what the member at a party position wears or, with no position, the bag.
  void Sell_Item_Set(std::optional<int> wearer);
  void PushTab(std::optional<int> wearer);
  void PushPc(int position);
  void ScrollViewAdd1(std::vector<int> items, const std::vector<ui::Entry>& entries);
  void SelectItem(int index);
  void select(std::optional<int> index);
  /// Attack and defence, and what wearing `candidate`, unless it is 0, would do to them.
  void AtDfSet(int position, int candidate);

  Game& game_;
  const Store& store_;
  PartyCards& cards_;
  ui::EntryList& list_;
  /// Shown while selling.
  engine::Node& tabs_;
  engine::Button& bag_tab_;
  engine::Button& worn_tab_;
  engine::Label& nothing_;
  engine::Label& hint_;
  ui::ItemWindow& item_window_;

  std::vector<int> items_;
  std::vector<Belonging> belongings_;
  std::optional<int> selected_;
  std::function<void(int index)> on_choose_;
};

}  // namespace tarnwick
