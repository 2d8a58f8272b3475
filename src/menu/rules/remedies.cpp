/*
 * Reads the remedies of items and spells from two tables of the same form and applies them to a
 * character. apply_remedy checks whether the target is fit for the effect, rolls the amount,
 * changes the store and words the result. use_item wraps it for something in the bag and removes
 * that only after a success; the spell functions rely on the same Outcome to decide about the MP.
 */
#include "menu/rules/remedies.h"

#include <algorithm>

#include "core/bag.h"
#include "core/growth.h"
#include "core/keys.h"
#include "core/tables.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

using enum Remedy::Effect;

Remedy read_remedy(const base::Row& row) {
  using enum Remedy::Use;
  // A wrong message id is reported while the table is read, not at the moment a player uses the
  // remedy.
  if (!text_table().rows().contains(row.cell("message"))) row.fail("there is no such message");
  return {.use = row.choice<Remedy::Use>(
              "use", {{"one", kOne}, {"all", kAll}, {"return", kReturn}, {"escape", kEscape}}),
          .effect = row.choice<Remedy::Effect>("effect", {{"", kNone},
                                                          {"hp", kHp},
                                                          {"mp", kMp},
                                                          {"hp_and_mp", kHpAndMp},
                                                          {"revive", kRevive},
                                                          {"max_hp", kMaxHp},
                                                          {"max_mp", kMaxMp},
                                                          {"speed", kSpeed},
                                                          {"strength", kStrength},
                                                          {"vitality", kVitality}}),
          .amount = row.integer_or("amount", 0),
          .spread = row.integer_or("spread", 0),
          .message = row.text("message")};
}

void refill(Store& store, const Key<int>& now, const Key<int>& most, int amount) {
  // Caps the sum at the maximum: 80 points plus 50 with a maximum of 100 give 100.
  store.set(now, std::min(store.get(now) + amount, store.get(most)));
}

void take_effect(Store& store, Remedy::Effect effect, int amount, Character who) {
  switch (effect) {
    case kNone:
      return;
    case kHp:
      return refill(store, key::now_hp(who), key::max_hp(who), amount);
    case kMp:
      return refill(store, key::now_mp(who), key::max_mp(who), amount);
    case kHpAndMp:
      // Both refills receive the same rolled amount, each capped by its own maximum.
      take_effect(store, kHp, amount, who);
      return take_effect(store, kMp, amount, who);
    case kRevive:
      // Multiplies before dividing, since amount / 100 in integers would be 0 for any percentage
      // below 100. A maximum of 45 at 50 percent gives 22, with the fraction dropped.
      return store.set(key::now_hp(who), store.get(key::max_hp(who)) * amount / 100);
    case kMaxHp:
      return apply_gains(store, who, {.hp = amount});
    case kMaxMp:
      return apply_gains(store, who, {.mp = amount});
    case kSpeed:
      return apply_gains(store, who, {.sp = amount});
    case kStrength:
      return apply_gains(store, who, {.at = amount});
    case kVitality:
      return apply_gains(store, who, {.df = amount});
  }
}

}  // namespace

const std::map<int, Remedy>& item_remedies() {
  // Read at the first call and kept for the rest of the run, so references to its rows stay valid.
  static const auto remedies = read_numbered("menu/items.tsv", "number", read_remedy);
  return remedies;
}

const std::map<int, Remedy>& spell_remedies() {
  static const auto remedies = read_numbered("menu/spells.tsv", "number", read_remedy);
  return remedies;
}

Outcome apply_remedy(Store& store, base::Random& random, const Remedy& remedy, Character target) {
  const bool knocked_out = store.get(key::now_hp(target)) == 0;
  // True for the two mismatches: a knocked-out target with an ordinary remedy, and a standing one
  // with a revival. Nothing has been rolled or stored by then.
  if (knocked_out != (remedy.effect == kRevive)) {
    return {false, text(store, knocked_out ? "target_down" : "target_up")};
  }
  // An amount of 30 with a spread of 10 gives 30 to 39.
  const int amount = remedy.amount + random.below(remedy.spread);
  take_effect(store, remedy.effect, amount, target);
  // The text receives the rolled amount, which can be more than refill could add.
  return {true, text(store, remedy.message, character_name(target).in(store), amount)};
}

Outcome use_item(Store& store, base::Random& random, int bag_place, Character target) {
  // The place holds an item number, which must have a row in the table, or at() throws. The row
  // belongs to the table, not to the bag, so it outlasts the removal below.
  const Remedy& remedy = item_remedies().at(store.get(key::pc_item(bag_place)));
  Outcome outcome = apply_remedy(store, random, remedy, target);
  if (outcome.worked) take_from_bag(store, bag_place);
  return outcome;
}

}  // namespace tarnwick::menu
