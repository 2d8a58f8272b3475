/*
 * Shows what a member wears and lets the player change one slot at a time. A tap on a slot of
 * `EquipmentPage` turns to `CandidatesPage`, which sets the worn item above a list of what could
 * replace it. Choosing an entry, or taking the worn item off, goes through `SelectItem`, which
 * returns to a newly built `EquipmentPage` if the change succeeds. Item 0 stands for an empty slot
 * throughout.
 */
#include "menu/pages/equipment_pages.h"

#include <array>

#include "core/items.h"
#include "core/ui/widgets.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

using engine::Align;

constexpr int kBagFullText = 434;

/// By the index of the slot. Where the accessory's neighbour would be, the abilities' heading is.
/// Rows 64 apart keep the lowest clear of the tabs under the page.
constexpr std::array<engine::Vec2, 11> kSlotPlaces = {{{180, 480},
                                                       {540, 480},
                                                       {180, 416},
                                                       {540, 416},
                                                       {540, 352},
                                                       {180, 288},
                                                       {540, 288},
                                                       {180, 224},
                                                       {540, 224},
                                                       {180, 160},
                                                       {540, 160}}};

std::string slot_name(const Store& store, OutfitSlot slot) {
  // Looked up by kind, whereas `kSlotPlaces` goes by index: there are eleven places but six names,
  // so slots of one kind share a name. The order must match the numbers of the kinds, and `at`
  // throws for a kind past the end.
  constexpr std::array kIds = {"weapon", "armour", "shield", "helmet", "accessory", "ability"};
  return text(store, kIds.at(slot.kind()));
}

}  // namespace

EquipmentPage::EquipmentPage(engine::Node& parent, MenuLayer& menu, int position)
    : StatusPage(parent, menu, position) {
  add_commands(Command::kEquipment);
  add<engine::Sprite>({180, 536}, "menu_heading_soubi.png");
  add<engine::Sprite>({180, 344}, "menu_heading_abi.png");
  // Only the slots open to this member get a button; the places of the others stay bare.
  for (const OutfitSlot slot : open_slots(store(), who())) add_slot(slot);
}

void EquipmentPage::add_slot(OutfitSlot slot) {
  auto& frame = add<engine::Button>(
      kSlotPlaces.at(slot.index()), fmt::format("menu_swaku{}.png", slot.kind()),
      "menu_swaku_pushed.png", sounding([this, slot] { SelectSoubi(slot); }));
  // This is 0 for an empty slot, so `find_item` must have an entry for 0 to give the label its
  // name.
  const int item = worn_in(store(), who(), slot);
  ui::add_label(frame, {-104, 2}, find_item(item).name.in(store()), ui::one_line(22, 260),
                engine::anchor::kLeft);
}

void EquipmentPage::SelectSoubi(OutfitSlot slot) {
  menu().turn_to<CandidatesPage>(party_position(), slot);
}

// The worn item and the candidates are read once, here. They need no refreshing, because a
// successful change leaves for another page.
CandidatesPage::CandidatesPage(engine::Node& parent, MenuLayer& menu, int position, OutfitSlot slot)
    : MemberPage(parent, menu, position, "obi_soubi.png"),
      slot_(slot),
      worn_(worn_in(store(), who(), slot)),
      candidates_(candidates(store(), who(), slot)) {
  add_worn_panel();
  ScrollViewAdd2();
}

void CandidatesPage::ScrollViewAdd2() {
  std::vector<ui::Entry> entries;
  // The entries keep the order of `candidates_`, so an index from the list picks the right item in
  // both handlers.
  for (const int item : candidates_) entries.push_back(entry_for(item));
  add_list([this](int index) { SelectItem(candidates_.at(index)); },
           [this](int index) { PushItemData(candidates_.at(index)); })
      .fill(entries);
  if (entries.empty()) add_empty_remark("no_candidates");
}

void CandidatesPage::add_worn_panel() {
  add<engine::Sprite>({360, 820}, "soubi_window.png");
  ui::add_label(
      *this, {360, 972},
      text(store(), "slot_of", character_name(who()).in(store()), slot_name(store(), slot_)),
      ui::one_line(30, 460, Align::kCentre, ui::kInk));

  auto& cell = add<engine::Sprite>({360, 835}, "item_btn.png");
  // An empty slot leaves the cell blank, with no item data to open.
  if (worn_ != 0) {
    ui::write_entry(cell, ui::item_entry(store(), worn_), [this] { PushItemData(worn_); });
  }

  add_back({220, 690}, [this] { PushBack(); });
  ui::add_button(*this, {500, 690}, "soubi_hazusu", [this] { SelectItem(0); });
}

ui::Entry CandidatesPage::entry_for(int item) const {
  ui::Entry entry = ui::item_entry(store(), item);
  // The accessory slot, and slots that have no equipment kind, show no comparison.
  if (slot_.equipment() && slot_.equipment() != EquipSlot::kAccessory) {
    // With 12 worn, a candidate of 15 shows "(+3)" in the better colour and one of 9 shows "(-3)"
    // in the worse. An equal one shows "(+0)" and counts as better. With nothing worn, the
    // comparison is with the entry of item 0.
    const int change = find_item(item).strength - find_item(worn_).strength;
    entry.strength += fmt::format("({:+})", change);
    entry.strength_color = change >= 0 ? ui::kBetter : ui::kWorse;
  }
  return entry;
}

void CandidatesPage::SelectItem(int item) {
  play(sound::kButton);
  PushDataClose();
  // A refused change is reported as a full bag. The page stays as it was, and neither `settle` nor
  // the sound of the change is reached.
  if (!wear(store(), who(), slot_, item)) {
    add<PassingNotice>({360, 850, kDialog.z}, catalogue_text(kBagFullText).in(store()));
    return;
  }
  settle();
  play(sound::kRefusal);
  play("se_soubi.mp3");
  // Has to be last, since it replaces this page.
  PushBack();
}

void CandidatesPage::PushBack() { menu().turn_to<EquipmentPage>(party_position()); }

}  // namespace tarnwick::menu
