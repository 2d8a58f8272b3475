#include "battle/choice_list.h"

#include "battle/rules/formulas.h"
#include "battle/rules/orders.h"
#include "core/bag.h"

namespace tarnwick::battle {
namespace {

constexpr engine::Vec2 kListCorner{0, 84};
/// Three rows and a part of the fourth, which shows that there is more.
constexpr float kListHeight = 486;

}  // namespace

ChoiceList::ChoiceList(Node& parent, const Fight& fight, std::function<void(int)> on_choose)
    : Node(parent),
      fight_(fight),
      list_(add<ui::EntryList>(
          kListCorner, kListHeight,
          [this, on_choose = std::move(on_choose)](int index) {
            details_.hide();
            on_choose(numbers_.at(static_cast<std::size_t>(index)));
          },
          [this](int index) { details_.open(numbers_.at(static_cast<std::size_t>(index))); })),
      details_(add<ui::ItemWindow>(engine::kScreenCentre, fight.store)) {}

void ChoiceList::open_spells(Slot member) {
  const Fighter& caster = fight_[member];
  numbers_ = Mahou_Set(fight_, member);
  std::vector<ui::Entry> entries;
  for (const int spell : numbers_) {
    entries.push_back(
        ui::spell_entry(fight_.store, spell, Syouhi_Mp_Check(spell, caster.traits), caster.now_mp));
  }
  open(entries);
}

void ChoiceList::open_bag() {
  numbers_ = bag_items(fight_.store);
  std::vector<ui::Entry> entries = ui::bag_entries(fight_.store);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    entries[index].dimmed = !Dougu_Syurui(numbers_[index]).usable();
  }
  open(entries);
}

void ChoiceList::open(const std::vector<ui::Entry>& entries) {
  list_.fill(entries);
  list_.show();
}

void ChoiceList::close() {
  list_.hide();
  details_.hide();
}

}  // namespace tarnwick::battle
