/*
 * Lists a member's field spells and casts them on one member, on the whole party or as a warp. A
 * tap runs through SelectItem, which stops at a refusal or picks the path by the spell's use. Both
 * healing paths settle the store and refill the list afterwards, since the entries depend on the
 * MP left. A return goes on to ReturnPage, which adds the chosen town to its copy of the warp and
 * has StatusPage announce it.
 */
#include "menu/pages/magic_pages.h"

#include "core/common_data.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/spells.h"
#include "core/ui/widgets.h"
#include "menu/pages/items_page.h"
#include "menu/rules/field_magic.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {

MagicPage::MagicPage(engine::Node& parent, MenuLayer& menu, int position)
    : StatusPage(parent, menu, position),
      spells_(Mahou_Set(store(), who())),
      list_(add_list([this](int index) { SelectItem(spells_.at(index)); })) {
  add_commands(Command::kMagic);
  if (spells_.empty()) add_empty_remark("no_spells");
  ScrollViewAdd1();
}

// Only cost and MP are read anew. The spells stay as the constructor found them, so an entry's
// index keeps matching its place in spells_.
void MagicPage::ScrollViewAdd1() {
  std::vector<ui::Entry> entries;
  for (const int spell : spells_) {
    const int cost = field_cost(store(), who(), spell);
    entries.push_back(ui::spell_entry(store(), spell, cost, store().get(key::now_mp(who()))));
    entries.back().cost = std::to_string(cost);  // Here an empty place has its figure too.
  }
  list_.refill(entries);
}

void MagicPage::SelectItem(int spell) {
  play(sound::kButton);
  // Zero stands for an empty place in the list: the tap is heard, but nothing follows.
  if (spell == 0) return;
  if (const auto refusal = casting_refusal(store(), who(), spell)) return Set_Mes_Pos(*refusal);
  switch (spell_remedies().at(spell).use) {
    case Remedy::Use::kOne:
      return choose_target(spell);
    case Remedy::Use::kAll:
      return cast_on_everyone(spell);
    case Remedy::Use::kReturn:
    case Remedy::Use::kEscape:
      // Both kinds of warp leave through here; begin_warp tells them apart and asks for a town
      // only when one is needed.
      return begin_warp({Warp::Means::kSpell, spell, who()});
  }
}

void MagicPage::choose_target(int spell) {
  // The page keeps this node until the close button removes it with everything inside. A cast does
  // not close it, so the player can go on to another member.
  Node& dialog = add(kDialog);
  const auto cast = [this, spell](TargetChoice& choice, int position) {
    report(cast_on_member(store(), game().random, who(), spell, party_member(store(), position)),
           choice);
    // After report, so that the list behind the dialog is drawn from the MP that the cast left.
    ScrollViewAdd1();
  };
  dialog.add<TargetChoice>({}, game(), cast, closing([&dialog] { dialog.remove(); }))
      .set_subject(fmt::format("{}  MP {}", find_spell(spell).name.in(store()),
                               field_cost(store(), who(), spell)));
}

void MagicPage::cast_on_everyone(int spell) {
  const Outcome outcome = cast_on_party(store(), game().random, who(), spell);
  play(sound::kHealing);
  settle();
  ScrollViewAdd1();
  Set_Mes_Pos(outcome.message);
}

ReturnPage::ReturnPage(engine::Node& parent, MenuLayer& menu, int position, const Warp& warp)
    : StatusPage(parent, menu, position), warp_(warp) {
  const std::vector<int> towns = Ruura_Set(store());
  std::vector<ui::Entry> entries;
  for (const int town : towns) {
    entries.push_back({.icon = "menu_town_icon.png",
                       .name = Common_data(game()).ruura_name(town),
                       .about = destination_note(town).in(store())});
  }
  // The handler takes its own copy of the towns, because the local list ends with the constructor
  // while taps come later.
  add_list([this, towns](int index) { SelectRuura(towns.at(index)); }).fill(entries);
  if (towns.empty()) add_empty_remark("no_destinations");
  add<engine::Sprite>({480, 612}, "obi_ruura.png");
  add_back({130, 612}, [this] { PushBack(); });
}

void ReturnPage::SelectRuura(int town) {
  play(sound::kButton);
  warp_.town = town;
  announce_warp(warp_);
}

void ReturnPage::PushBack() {
  // The way back depends on what started the warp: a stone came from the bag, anything else from
  // the spells.
  if (warp_.means == Warp::Means::kStone) return menu().turn_to<ItemsPage>(party_position());
  menu().turn_to<MagicPage>(party_position());
}

}  // namespace tarnwick::menu
