/*
 * Fills one scrolling list either with goods on sale or with what the party owns, and reports an
 * entry to the caller at its second tap. Both kinds of list pass through ScrollViewAdd1, which
 * keeps the item numbers in the same order as the entries, so that a tapped position can be looked
 * up later. Whether the tabs are visible doubles as the mode: it decides whether a member's card
 * switches the list and whether a selected item is tried on. The selection changes only in select,
 * which brings highlight, hint, item window and cards into line with it.
 */
#include "facilities/shop/shop_lists.h"

#include "core/common.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/sounds.h"
#include "core/stats.h"
#include "core/ui/widgets.h"
#include "facilities/texts.h"

namespace tarnwick {
namespace {

using Look = MemberCard::Look;

constexpr int kCardsY = 800;
constexpr CardStyle kCardStyle{.frame = "shop_char_window", .first_x = 114, .pitch = 164};
constexpr float kListHeight = 340;
constexpr engine::Vec2 kGoodsCorner{0, 150};
constexpr engine::Vec2 kSaleCorner{0, 90};
constexpr engine::Place kBehind{engine::kScreenCentre, -2};

// The numbers of the "shop_tab" pictures.
constexpr int kBagTab = 11;
constexpr int kWornTab = 12;

constexpr int kAttackText = 209;
constexpr int kDefenceText = 210;

// The current tab gets the pushed picture for both states, so touching it changes nothing in its
// look.
void show_tab(engine::Button& tab, int number, bool current) {
  const std::string pushed = fmt::format("shop_tab_pushed{}.png", number);
  tab.set_pictures(current ? pushed : fmt::format("shop_tab{}.png", number), pushed);
}

}  // namespace

// The two tab buttons are children of tabs_, so tabs_ has to stay declared before them in the
// class. They start without pictures; Sell_Item_Set supplies them whenever it fills the list.
ShopLists::ShopLists(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      store_(game.store),
      cards_(add<PartyCards>(
          {0, kCardsY}, game, [this](int position) { PushPc(position); }, kCardStyle)),
      list_(add<ui::EntryList>(
          {}, kListHeight, [this](int index) { SelectItem(index); },
          [this](int index) { item_window_.open(items_.at(index)); })),
      tabs_(add({0, 0, -1})),
      bag_tab_(tabs_.add<engine::Button>({120, 470}, "", "", [this] { PushTab({}); })),
      worn_tab_(tabs_.add<engine::Button>({360, 470}, "", "", [this] { PushTab(1); })),
      nothing_(ui::add_label(*this, {360, 280}, facility_text(store_, "nothing_listed"),
                             {.color = ui::kCream})),
      hint_(ui::add_label(*this, {690, 38}, facility_text(store_, "tap_again"),
                          {.size = 24, .color = ui::kGold}, engine::anchor::kRight)),
      item_window_(add<ui::ItemWindow>(engine::kScreenCentre, store_)) {
  add<engine::Sprite>(kBehind, "shop_back2.png");
  tabs_.add<engine::Sprite>({360, 250, -1}, "shop_tab_back.png");
}

void ShopLists::list_goods(const std::vector<int>& goods,
                           const std::function<void(int)>& on_choose) {
  // The list reports positions while the caller wants items. The lookup happens at the tap, in
  // whatever items_ holds by then.
  on_choose_ = [this, on_choose](int index) { on_choose(items_.at(index)); };
  tabs_.hide();
  list_.set_position(kGoodsCorner);
  std::vector<ui::Entry> entries;
  for (const int item : goods) {
    entries.push_back(ui::item_entry(store_, item));
    entries.back().price = facility_text(store_, "price", purchase_price(item, 1));
  }
  ScrollViewAdd1(goods, entries);
}

void ShopLists::list_belongings(const std::function<void(const Belonging&)>& on_choose) {
  // Reads belongings_ at the tap, so this one handler stays right when a tab replaces the list.
  on_choose_ = [this, on_choose](int index) { on_choose(belongings_.at(index)); };
  tabs_.show();
  list_.set_position(kSaleCorner);
  Sell_Item_Set({});
}

void ShopLists::reopen() {
  // Clearing the selection also closes the item window and takes the tried-on figures off the
  // cards.
  if (selected_) select({});
  show();
}

// A wearer is a party position counted from 1, and no value means the bag. belongings_ and the
// items handed on are filled in the same order, so one index serves for both.
void ShopLists::Sell_Item_Set(std::optional<int> wearer) {
  show_tab(bag_tab_, kBagTab, !wearer);
  show_tab(worn_tab_, kWornTab, wearer.has_value());
  belongings_ =
      wearer ? Sell_Soubi_Set(store_, party_member(store_, *wearer)) : bag_belongings(store_);
  std::vector<int> items;
  std::vector<ui::Entry> entries;
  for (const Belonging& belonging : belongings_) {
    items.push_back(belonging.item);
    entries.push_back(ui::bag_entry(store_, belonging.item));
    entries.back().price = facility_text(store_, "price", sale_price(belonging.item, 1));
  }
  ScrollViewAdd1(std::move(items), entries);
  // Comes after ScrollViewAdd1, because the select in there sets each member's card back to its
  // normal look and would wipe out this mark.
  if (wearer) cards_.card(*wearer).Char_Window_Change(Look::kChosen);
}

void ShopLists::PushPc(int position) {
  // While goods are listed the tabs are hidden, and a touch on a card does nothing.
  if (tabs_.visible()) PushTab(position);
}

void ShopLists::PushTab(std::optional<int> wearer) {
  Common(game_).se_select(sound::kButton);
  Sell_Item_Set(wearer);
}

void ShopLists::ScrollViewAdd1(std::vector<int> items, const std::vector<ui::Entry>& entries) {
  items_ = std::move(items);
  list_.fill(entries);
  nothing_.set_visible(items_.empty());
  // The old selection must not outlive the old list: with entry 2 still selected, the first tap on
  // entry 2 of the new list would count as the second and choose it.
  select({});
}

void ShopLists::SelectItem(int index) {
  Common(game_).se_select(sound::kButton);
  // Worked out before select overwrites selected_. An empty selection equals no index, so taps on
  // 2, 5 and 5 select, select and then choose entry 5.
  const bool again = index == selected_;
  select(index);
  if (again) on_choose_(index);
}

void ShopLists::select(std::optional<int> index) {
  selected_ = index;
  list_.highlight(index);
  hint_.set_visible(index.has_value());
  item_window_.hide();
  // Only goods that go into an equipment slot are tried on. For the rest, and while selling, the
  // candidate is 0 and the cards show plain figures.
  const bool trying_on = index && !tabs_.visible() && equip_slot(items_.at(*index));
  for (int position = 1; position <= store_.get(key::member); ++position) {
    AtDfSet(position, trying_on ? items_.at(*index) : 0);
  }
}

void ShopLists::AtDfSet(int position, int candidate) {
  const Character who = party_member(store_, position);
  const bool fits = soubi_check(who, candidate);
  // Stays empty when the member cannot wear the item. Both lines then count as unaffected, which
  // is also what keeps the write below from reading an empty slot.
  const std::optional<EquipSlot> slot = fits ? equip_slot(candidate) : std::nullopt;
  MemberCard& card = cards_.card(position);
  card.Char_Window_Change(candidate != 0 && !fits ? Look::kUnable : Look::kNormal);

  const auto write = [&](MemberCard::Line line, int caption_text, int now, bool affected) {
    const std::string& caption = catalogue_text(caption_text).in(store_);
    if (!affected) return card.write(line, caption, std::to_string(now));
    // Soubi_St_Set gives the whole new figure, so the present one is taken off. An attack of 40
    // that would become 46 reads "40 +6"; no change reads "+0" in the colour for better.
    const int change = Soubi_St_Set(store_, candidate, who, *slot) - now;
    card.write(line, caption, fmt::format("{} {:+}", now, change),
               change < 0 ? ui::kWorse : ui::kBetter);
  };
  const bool is_weapon = slot == EquipSlot::kWeapon;
  write(MemberCard::Line::kUpper, kAttackText, store_.get(key::at(who)), is_weapon);
  // A weapon touches only the upper line and an accessory neither; an item for another slot is
  // shown as a change of defence.
  write(MemberCard::Line::kLower, kDefenceText, store_.get(key::df(who)),
        slot && !is_weapon && slot != EquipSlot::kAccessory);
}

}  // namespace tarnwick
