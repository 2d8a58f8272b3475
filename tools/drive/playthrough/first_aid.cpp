/*
 * Picks spells and items for the party outside battle by putting a price in money on both. The
 * means at hand are listed afresh from the store for each choice, and the one that restores most
 * for its price goes to the menu hands. Their work must show in the store, because the loops here
 * read HP, MP and the bag again before they go on.
 */
#include "drive/playthrough/first_aid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "drive/playthrough/menu_hands.h"
#include "menu/rules/field_magic.h"

namespace drive {
namespace {

using namespace tarnwick;
using menu::Remedy;

// What a point of MP is worth in money, to a caster with a full store and with an empty one.
constexpr double kCheapMp = 1;
constexpr double kDearMp = 12;
/// For an item that no shop sells.
constexpr double kPriceless = 1000;

/// A spell that someone can cast now, or an item in the bag.
struct Means {
  Character caster;  ///< Nobody for an item.
  int number;
  const Remedy* remedy;
  double price;
};

std::vector<Means> means_at_hand(const Store& store) {
  std::vector<Means> found;
  for (const Character who : party(store)) {
    // The lower bound of 1 keeps a member whose maximum is 0 from causing a division by zero.
    const double left =
        store.get(key::now_mp(who)) / std::max(1.0, 1.0 * store.get(key::max_mp(who)));
    for (const int spell : menu::Mahou_Set(store, who)) {
      if (spell == 0 || menu::casting_refusal(store, who, spell)) continue;
      // MP grows dearer as the caster's store empties. At half a store a point costs 12 + (1 - 12)
      // * 0.5 = 6.5, so a spell of 4 MP is priced at 26.
      const double price = menu::field_cost(store, who, spell) * std::lerp(kDearMp, kCheapMp, left);
      found.push_back({who, spell, &menu::spell_remedies().at(spell), price});
    }
  }
  for (const int item : bag_items(store)) {
    const auto remedy = menu::item_remedies().find(item);
    if (remedy == menu::item_remedies().end()) continue;
    const int price = find_item(item).buy;
    found.push_back({Character::kNone, item, &remedy->second, price > 0 ? price : kPriceless});
  }
  return found;
}

/// The means with that effect which restores most for its price. Items that no shop sells are kept
/// for battles, unless they revive.
std::optional<Means> thriftiest(const Store& store, Remedy::Effect effect, int missing) {
  std::optional<Means> best;
  // Points beyond what is missing count for nothing. With 20 missing, 30 points at a price of 8
  // yield 2.5, while 100 points at 40 yield only 0.5.
  const auto yield = [&](const Means& means) {
    return std::min(means.remedy->amount, missing) / means.price;
  };
  for (const Means& means : means_at_hand(store)) {
    if (means.remedy->effect != effect) continue;
    // The test goes by price alone, so an item that a shop sells for 1000 or more is held back
    // too.
    if (means.price >= kPriceless && effect != Remedy::Effect::kRevive) continue;
    // A tie keeps the earlier entry, which puts spells before items and earlier members before
    // later ones.
    if (!best || yield(means) > yield(*best)) best = means;
  }
  return best;
}

/// Applies remedies to a member until `now` has reached `wanted`, or none is left.
Heals raise(MenuHands& hands, const Store& store, Character who, Remedy::Effect effect,
            const Key<int>& now, int maximum, double wanted) {
  Heals used;
  // The wanted value may be a fraction: 0.65 of 50 HP is 32.5, so the loop goes on until 33. It
  // should not exceed the maximum, or the remedies would be used up in vain.
  while (store.get(now) < wanted) {
    const std::optional<Means> means = thriftiest(store, effect, maximum - store.get(now));
    if (!means) break;
    if (means->caster == Character::kNone) {
      hands.use_item(means->number, who);
      ++used.potions;
    } else {
      hands.cast(means->caster, means->number, who);
      ++used.spells;
    }
  }
  return used;
}

bool stands(const Store& store, Character who) { return store.get(key::now_hp(who)) > 0; }

}  // namespace

Heals give_first_aid(MenuHands& hands, const Store& store, Fitness wanted) {
  using enum Remedy::Effect;
  Heals healed;
  for (const Character who : party(store)) {
    const int maximum = store.get(key::max_hp(who));
    // Wanting 1 HP makes this a revival for the fallen and nothing at all for those who stand.
    healed += raise(hands, store, who, kRevive, key::now_hp(who), maximum, 1);
    if (!stands(store, who)) continue;
    healed += raise(hands, store, who, kHp, key::now_hp(who), maximum, wanted.hp * maximum);
  }
  // MP waits for a second round, since healing any member may drain casters who were already
  // passed.
  for (const Character who : party(store)) {
    if (!stands(store, who)) continue;
    const int maximum = store.get(key::max_mp(who));
    // What refills MP is left out of the count.
    std::ignore = raise(hands, store, who, kMp, key::now_mp(who), maximum, wanted.mp * maximum);
  }
  return healed;
}

void drink_tonics(MenuHands& hands, const Store& store) {
  const Character leader = party_member(store, 1);
  if (!stands(store, leader)) return;
  for (const auto& [item, remedy] : menu::item_remedies()) {
    // Leans on the order of the enumerators: HP, MP and revival must not come after kRevive, or
    // the leader would use up those items here as well.
    if (remedy.effect <= Remedy::Effect::kRevive) continue;
    while (bag_place_of(store, item)) hands.use_item(item, leader);
  }
}

// Surpluses and shortfalls are pooled across the party. With 0.65 wanted, members at 100 and 40 of
// 100 HP stand at +35 and -25, which makes +10 and passes. The pool could hide a fallen member in
// the same way, hence the separate check for those.
bool is_fit(const Store& store, Fitness wanted) {
  double hp = 0;
  double mp = 0;
  for (const Character who : party(store)) {
    hp += store.get(key::now_hp(who)) - wanted.hp * store.get(key::max_hp(who));
    mp += store.get(key::now_mp(who)) - wanted.mp * store.get(key::max_mp(who));
  }
  return hp >= 0 && mp >= 0 && knocked_out(store).empty();
}

std::vector<Character> knocked_out(const Store& store) {
  std::vector<Character> members = party(store);
  std::erase_if(members, [&](Character who) { return stands(store, who); });
  return members;
}

std::vector<menu::Warp> affordable_warps(const Store& store) {
  std::vector<menu::Warp> warps;
  const std::vector<Means> at_hand = means_at_hand(store);
  for (const Remedy::Use use : {Remedy::Use::kReturn, Remedy::Use::kEscape}) {
    // Only the return can be barred here; the escape depends on the means alone.
    if (use == Remedy::Use::kReturn && menu::is_return_barred(store)) continue;
    // The first match wins, and spells are listed before items, so a stone is chosen only when
    // nobody can cast the spell.
    const auto means =
        std::ranges::find(at_hand, use, [](const Means& one) { return one.remedy->use; });
    if (means == at_hand.end()) continue;
    const bool stone = means->caster == Character::kNone;
    warps.push_back({stone ? menu::Warp::Means::kStone : menu::Warp::Means::kSpell, means->number,
                     stone ? party_member(store, 1) : means->caster});
  }
  return warps;
}

}  // namespace drive
