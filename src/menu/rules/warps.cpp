/*
 * Handles the two ways of leaving a place from the menu, the return to a town and the escape from
 * a dungeon. A Warp carries the choice; dungeon_check judges it without changing anything, and
 * commit_warp pays for it and stores the request. commit_warp does not repeat the check, so the
 * verdict has to be obtained first. Whether a warp is an escape comes from its row in the remedy
 * tables.
 */
#include "menu/rules/warps.h"

#include <algorithm>
#include <array>

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"
#include "core/tables.h"
#include "menu/rules/field_magic.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

constexpr int kShrineRoom = 90;
/// The story stages at which the party must stay where it is.
constexpr std::array kStagesWithoutReturn = {15, 46, 68, 69, 70, 84, 85};

}  // namespace

const Remedy& Warp::remedy() const {
  // Spells and items are numbered separately, so the number has a meaning only together with the
  // means.
  return (means == Means::kSpell ? spell_remedies() : item_remedies()).at(number);
}

std::vector<int> Ruura_Set(const Store& store) {
  std::vector<int> towns;
  for (int town = 1; town <= kWarpTownCount; ++town) {
    if (store.get(key::ruura_check(town)) == 1) towns.push_back(town);
  }
  return towns;
}

const Bilingual& destination_note(int town) {
  static const auto notes = read_numbered("menu/destinations.tsv", "town",
                                          [](const base::Row& row) { return read_bilingual(row); });
  return record_or_blank(notes, town);
}

std::string announcement(const Store& store, const Warp& warp) {
  const Bilingual& name = warp.means == Warp::Means::kSpell ? find_spell(warp.number).name
                                                            : find_item(warp.number).name;
  // The user's name fills the first gap of the message and the name of the spell or item the
  // second.
  return text(store, warp.remedy().message, character_name(warp.user).in(store), name.in(store));
}

bool is_return_barred(const Store& store) {
  return std::ranges::count(kStagesWithoutReturn, store.get(key::story_flg)) > 0;
}

WarpVerdict dungeon_check(const Store& store, const Warp& warp, bool has_escape) {
  using enum WarpVerdict;
  const int map = store.get(key::lastmap);
  // The order decides the answer. This room bars both kinds of warp; after it an escape depends
  // only on has_escape, whatever the story stage. A return from a dungeon is kNotHere even at a
  // barred stage, because the map is asked before the story.
  if (map == kShrineRoom) return kNotNow;
  if (warp.is_escape()) return has_escape ? kAllowed : kNotHere;
  if (map_kind(map) == MapKind::kDungeon) return kNotHere;
  return is_return_barred(store) ? kNotNow : kAllowed;
}

void commit_warp(Store& store, const Warp& warp) {
  if (warp.means == Warp::Means::kSpell) {
    pay_for_spell(store, warp.user, warp.number);
  } else if (const auto place = bag_place_of(store, warp.number)) {
    take_from_bag(store, *place);
  }
  // Just one of the two requests is written: a flag for the escape, or the number of the town for
  // the return.
  if (warp.is_escape()) {
    store.set(key::riremito, 1);
  } else {
    store.set(key::ruura, warp.town);
  }
}

}  // namespace tarnwick::menu
