/*
 * Shows a member's spells or the bag as a scrolling list and turns a tapped row back into a spell
 * or item number. The list reports no more than a row index, so both ways of opening it store the
 * numbers in the order of the rows before they fill it. One callback passes the number on to the
 * owner; the other opens the details of the item.
 */
#include "battle/choice_list.h"

#include "battle/rules/formulas.h"
#include "battle/rules/orders.h"
#include "core/bag.h"

namespace tarnwick::battle {
namespace {

constexpr engine::Vec2 kListCorner{0, 140};
/// Two rows and half of the third, which shows that there is more.
constexpr float kListHeight = 350;
constexpr engine::Vec2 kListCentre{engine::kScreenCentre.x, kListCorner.y + kListHeight / 2};

}  // namespace

ChoiceList::ChoiceList(Node& parent, const Fight& fight, std::function<void(int)> on_choose)
    : Node(parent),
      fight_(fight),
      back_(add<engine::Sprite>(kListCentre, "battle_list_back.png")),
      list_(add<ui::EntryList>(
          kListCorner, kListHeight,
          [this, on_choose = std::move(on_choose)](int index) {
            // A refused choice leaves the list open, so the details window has to be put away here
            // and not only in close().
            details_.hide();
            on_choose(numbers_.at(static_cast<std::size_t>(index)));
          },
          [this](int index) { PushItemData(index); })),
      details_(add<ui::ItemWindow>(engine::kScreenCentre, fight.store)) {}

void ChoiceList::open_spells(Slot member) {
  const Fighter& caster = fight_[member];
  numbers_ = Mahou_Set(fight_, member);
  std::vector<ui::Entry> entries;
  for (const int spell : numbers_) {
    entries.push_back(
        ui::spell_entry(fight_.store, spell, Syouhi_Mp_Check(spell, caster.traits), caster.now_mp));
  }
  ScrollViewAdd1(entries);
}

void ChoiceList::open_bag() {
  numbers_ = bag_items(fight_.store);
  // The loop below pairs entries with numbers by index, so both calls must list the bag in the
  // same order.
  std::vector<ui::Entry> entries = ui::bag_entries(fight_.store);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    entries[index].dimmed = !Dougu_Syurui(numbers_[index]).usable();
    entries[index].magnifier = "item_data.png";
  }
  ScrollViewAdd1(entries);
}

void ChoiceList::ScrollViewAdd1(const std::vector<ui::Entry>& entries) {
  list_.fill(entries);
  back_.show();
  list_.show();
}

void ChoiceList::PushItemData(int index) {
  details_.open(numbers_.at(static_cast<std::size_t>(index)));
}

void ChoiceList::close() {
  back_.hide();
  list_.hide();
  details_.hide();
}

}  // namespace tarnwick::battle
