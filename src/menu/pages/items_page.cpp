/*
 * Lists the bag and takes a chosen item through its dialogs, to be used or thrown away.
 * `SelectItem` notes the item and its place in the bag, and the later steps rely on both.
 * `ScrollViewAdd1` ends the round: it clears the dialogs and fills the list again from the store.
 */
#include "menu/pages/items_page.h"

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/ui/widgets.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {

// The second handler reads the bag at the moment of the press, so its index fits the list even
// after a refill.
ItemsPage::ItemsPage(engine::Node& parent, MenuLayer& menu, int position)
    : StatusPage(parent, menu, position),
      list_(add_list([this](int index) { SelectItem(index); },
                     [this](int index) { PushItemData(bag_items(store()).at(index)); })),
      empty_remark_(add_empty_remark("no_items")),
      dialogs_(add(kDialog)) {
  add_commands(Command::kItems);
  ScrollViewAdd1();
}

void ItemsPage::ScrollViewAdd1() {
  dialogs_.remove_children();
  const std::vector<ui::Entry> entries = ui::bag_entries(store());
  list_.refill(entries);
  empty_remark_.set_visible(entries.empty());
}

void ItemsPage::SelectItem(int index) {
  play(sound::kButton);
  // List rows count from 0 and bag places from 1: row 2 is place 3.
  bag_place_ = index + 1;
  item_ = store().get(key::pc_item(bag_place_));
  PushDataClose();
  ask_what_to_do();
}

void ItemsPage::ask_what_to_do() {
  auto& prompt = open<Prompt>(ui::bag_entry(store(), item_).name);
  Node& answers = prompt.ask(text(store(), "what_with_item", find_item(item_).name.in(store())));
  ui::add_button(answers, {220, 730}, "btn_menu_tukau", sounding([this, &prompt] { use(prompt); }));
  ui::add_button(answers, {500, 730}, "btn_menu_suteru",
                 sounding([this, &prompt] { confirm_throwing_away(prompt); }));
  ui::add_button(answers, {360, 625}, "btn_menu_close", closing([this] { ScrollViewAdd1(); }));
}

void ItemsPage::use(Prompt& prompt) {
  const auto remedy = item_remedies().find(item_);
  // `say` keeps the buttons, so the player can still throw the item away or close.
  if (remedy == item_remedies().end()) return prompt.say(text(store(), "unusable"));
  if (remedy->second.use == Remedy::Use::kOne) return choose_target();
  // A remedy that is not for one member is handled as a warp, with the dialogs cleared out of its
  // way.
  dialogs_.remove_children();
  begin_warp({Warp::Means::kStone, item_, who()});
}

void ItemsPage::choose_target() {
  open<TargetChoice>(
      game(), [this](TargetChoice& choice, int position) { use_on(position, choice); },
      closing([this] { ask_what_to_do(); }))
      .set_subject(ui::bag_entry(store(), item_).name);
}

void ItemsPage::use_on(int position, TargetChoice& choice) {
  const Outcome outcome =
      use_item(store(), game().random, bag_place_, party_member(store(), position));
  report(outcome, choice);
  choice.set_subject(ui::bag_entry(store(), item_).name);
  // While some are left the choice stays open for another use. After the last one, the next tap
  // rebuilds the list.
  if (store().get(key::stock_item(item_)) == 0) choice.finish([this] { ScrollViewAdd1(); });
}

void ItemsPage::confirm_throwing_away(Prompt& prompt) {
  prompt.ask_yes_no(text(store(), "really_throw"), [this](bool yes) { PushYesNo(yes); });
}

void ItemsPage::PushYesNo(bool yes) {
  play(sound::kButton);
  // A "no" goes back to the first question about the same item, not to the list.
  yes ? item_delete() : ask_what_to_do();
}

void ItemsPage::item_delete() {
  take_from_bag(store(), bag_place_);
  store().flush();
  ScrollViewAdd1();
  // `item_` still holds the number of the item thrown away, so its name can be found although it
  // has left the bag.
  Set_Mes_Pos(text(store(), "threw_out", character_name(who()).in(store()),
                   find_item(item_).name.in(store())));
}

}  // namespace tarnwick::menu
