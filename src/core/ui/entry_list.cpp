/*
 * Turns item and spell records into plain Entry values and lays them out as a grid of buttons. The
 * entry functions read the store; EntryList::fill makes one button for each entry, and write_entry
 * puts the texts, icon and magnifier on it. A tap comes back as the position that the entry had in
 * the vector last passed to fill, so an owner needs its own data in that same order. Cells and
 * buttons are made anew on each fill, so a highlight has to be set again afterwards.
 */
#include "core/ui/entry_list.h"

#include <fmt/core.h>

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"

namespace tarnwick::ui {
namespace {

using engine::Align;
namespace anchor = engine::anchor;

constexpr int kColumns = 2;
constexpr int kColumnPitch = engine::kScreenWidth / kColumns;
constexpr int kRowPitch = 138;

// From the centre of a cell.
constexpr int kLeft = -156;
constexpr int kRight = 156;
constexpr int kWidth = kRight - kLeft;
constexpr int kNameLine = 40;
constexpr int kAboutTop = 14;
constexpr int kBottomLine = -42;
constexpr int kIconRoom = 40;
/// Beside the name, for a spell's cost or the magnifier (52 wide, at kMagnifierX), with a gap.
constexpr int kCornerRoom = 58;
constexpr int kPriceRoom = 236;
constexpr int kMagnifierX = 135;

constexpr int kNameSize = 20;
constexpr int kSmallSize = 16;

constexpr std::string_view kChosenPicture = "item_btn_pushed.png";

std::string_view picture_of(Entry::Look look) {
  return look == Entry::Look::kItem ? "item_btn.png" : "item_btn2.png";
}

}  // namespace

void write_entry(engine::Node& cell, const Entry& entry, engine::Callback on_details) {
  const auto write = [&](engine::Place place, const std::string& text,
                         const engine::TextStyle& style, engine::Vec2 anchor) {
    if (!text.empty()) add_label(cell, place, text, style, anchor);
  };
  int name_left = kLeft;
  if (!entry.icon.empty()) {
    // Integer division puts the icon at -156 + 13 = -143, and the name then starts at -116 instead
    // of -156.
    cell.add<engine::Sprite>({kLeft + kIconRoom / 3, kNameLine}, entry.icon);
    name_left += kIconRoom;
  }
  // The magnifier, 52 wide around 135, starts at 109, so a name that ends at 156 - 58 = 98 stays
  // clear of it. With an icon as well, 214 of the 312 units are left for the name.
  const int name_right = kRight - (entry.has_details || !entry.cost.empty() ? kCornerRoom : 0);
  write({name_left, kNameLine}, entry.name, one_line(kNameSize, name_right - name_left),
        anchor::kLeft);
  write({kRight, kNameLine}, entry.cost, one_line(kNameSize, kCornerRoom, Align::kRight, kGold),
        anchor::kRight);
  write({kLeft, kAboutTop}, entry.about, {.size = kSmallSize, .color = kCream, .box = {kWidth, 0}},
        anchor::kTopLeft);
  write({kLeft, kBottomLine}, entry.strength, {.size = kSmallSize, .color = entry.strength_color},
        anchor::kLeft);
  write({kRight, kBottomLine}, entry.price, one_line(kNameSize, kPriceRoom, Align::kRight),
        anchor::kRight);
  if (entry.dimmed) cell.add<engine::Sprite>({}, "item_btn_ng.png");
  // The room beside the name depends on has_details alone, so without a callback the name is still
  // kept short although no button appears.
  if (entry.has_details && on_details) {
    engine::Button& button =
        add_button(cell, {kMagnifierX, kNameLine}, "btn_menu_zoom", std::move(on_details));
    if (!entry.magnifier.empty()) button.set_pictures(entry.magnifier, "");
  }
}

Entry item_entry(const Store& store, int item) {
  return {.icon = fmt::format("item_icon{}.png", Item_Icon_Select(item)),
          .name = find_item(item).name.in(store),
          .about = find_item(item).about.in(store),
          .strength = Get_Soubi_St(item).in(store),
          .has_details = equip_slot(item).has_value()};
}

Entry bag_entry(const Store& store, int item) {
  Entry entry = item_entry(store, item);
  // A stack just used up is still named while its message stands, but "×0" reads as a fault.
  const int count = store.get(key::stock_item(item));
  // The count becomes part of the name, so it shares the name's width and shrinks with it.
  if (is_stackable(item) && count > 0) entry.name += fmt::format("×{}", count);
  return entry;
}

std::vector<Entry> bag_entries(const Store& store) {
  std::vector<Entry> entries;
  for (const int item : bag_items(store)) entries.push_back(bag_entry(store, item));
  return entries;
}

Entry spell_entry(const Store& store, int spell, int cost, int mp) {
  // Returning here keeps 0 away from find_spell, and an unknown spell has neither a cost nor
  // dimming, whatever `mp` is.
  if (spell == 0) return {.look = Entry::Look::kSpell, .name = "？？？"};
  return {.look = Entry::Look::kSpell,
          .name = find_spell(spell).name.in(store),
          .cost = std::to_string(cost),
          .about = find_spell(spell).about.in(store),
          .dimmed = cost > mp};
}

EntryList::EntryList(engine::Node& parent, float height, Handler on_choose, Handler on_details)
    : ScrollView(parent, {engine::kScreenWidth, height}),
      on_choose_(std::move(on_choose)),
      on_details_(std::move(on_details)) {}

void EntryList::fill(const std::vector<Entry>& entries) {
  content().remove_children();
  // cells_ points at the buttons just removed, so it has to be emptied along with them.
  cells_.clear();
  const auto count = static_cast<int>(entries.size());
  // Rounds up, so that an odd last entry gets a row: 5 entries give (5 + 1) / 2 = 3 rows, and none
  // give 0.
  const int rows = (count + kColumns - 1) / kColumns;
  // Has to come before the cells are added, because add_cell measures their places down from
  // inner_height().
  set_inner_height(static_cast<float>(rows * kRowPitch));
  for (int index = 0; index < count; ++index) add_cell(entries[index], index);
}

void EntryList::refill(const std::vector<Entry>& entries) {
  // Read first, since fill goes back to the top.
  const float distance = scroll();
  fill(entries);
  scroll_to(distance);
}

void EntryList::highlight(std::optional<int> index) {
  for (int at = 0; at < std::ssize(cells_); ++at) {
    const Cell& cell = cells_[at];
    // An empty `index` equals no position, so every cell then gets back the normal picture of its
    // own look.
    cell.button->set_pictures(at == index ? kChosenPicture : picture_of(cell.look), kChosenPicture);
  }
}

void EntryList::add_cell(const Entry& entry, int index) {
  const int x = index % kColumns * kColumnPitch + kColumnPitch / 2;
  // Counts down to the middle of the row: index 3 is in column 1 of row 1, 138 + 69 = 207 below
  // the top. Heights grow upwards, hence the subtraction from the inner height.
  const int from_top = index / kColumns * kRowPitch + kRowPitch / 2;
  auto& button =
      content().add<engine::Button>({x, inner_height() - static_cast<float>(from_top)},
                                    picture_of(entry.look), kChosenPicture, [this, index] {
                                      if (on_choose_) on_choose_(index);
                                    });
  cells_.push_back({&button, entry.look});
  engine::Callback on_details;
  // Wrapped only when there is a handler. A lambda around an empty one would itself count as set,
  // so write_entry would add a magnifier whose press calls an empty function.
  if (on_details_) on_details = [this, index] { on_details_(index); };
  write_entry(button, entry, std::move(on_details));
}

}  // namespace tarnwick::ui
