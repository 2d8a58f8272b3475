/*
 * Turns the player's choices, or those stored from the last round, into an order for each member.
 * Every route ends in give_order, which derives the scope, fills in a missing target, writes the
 * label and ties the second member to a cooperation spell. Stored orders first pass through
 * give_stale_order, because their targets may have fallen or belong to another fight. A member
 * whose command is kUnset still waits for an order, and Koudou_End_Check holds the round back
 * until none does. The refusal functions only answer prompts and change nothing.
 */
#include "battle/rules/orders.h"

#include <algorithm>

#include "battle/rules/formulas.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spells.h"

namespace tarnwick::battle {
namespace {

constexpr Slot kPartnerSlot = 2;
constexpr Character kPartner = Character::kRavin;

std::string describe(const Fight& fight, const Order& order) {
  if (order.command == Command::kDefend) return fight.text("label_defend");
  std::string deed = fight.text("label_attack");
  if (order.command == Command::kMagic) deed = find_spell(order.spell).name.in(fight.store);
  if (order.command == Command::kItem) deed = find_item(order.item).name.in(fight.store);
  const bool all = order.scope == Scope::kSide;
  // Unless the scope is the whole side, the target's name is looked up, so the target must be
  // settled before this is called.
  return fight.text("label_order", deed, all ? fight.text("label_all") : fight[order.target].name);
}

void cooperation_set(Fight& fight, const Fighter& caster) {
  if (caster.order.command != Command::kMagic || !is_cooperation(caster.order.spell)) return;
  // Overwrites whatever the second member was ordered to do. The caster's label is copied, so it
  // has to be written first.
  fight[kPartnerSlot].order.command = Command::kPartner;
  fight[kPartnerSlot].label = caster.label;
}

/// A new order to either half of a cooperation leaves the other half without one.
void cooperation_koudou_check(Fight& fight, Slot member) {
  if (fight[kPartnerSlot].order.command != Command::kPartner) return;
  if (member != kLeader && member != kPartnerSlot) return;
  // Both go back to waiting, so the round can't start until each has an order again. give_order
  // then fills in the one being ordered.
  for (const Slot slot : {kLeader, kPartnerSlot}) {
    fight[slot].order.command = Command::kUnset;
    fight[slot].label.clear();
  }
}

/// The leftmost enemy who stands.
Slot default_enemy(const Fight& fight) {
  for (const Slot slot : {kFirstEnemy + 1, kFirstEnemy}) {
    if (fight[slot].standing()) return slot;
  }
  // Returned without a check, so this counts on some enemy standing.
  return kLastSlot;
}

/// Gives an order whose target comes from an earlier round, or even from another fight.
void give_stale_order(Fight& fight, Slot member, Order order) {
  if (is_hostile(aim_of(fight[member], order))) {
    if (!is_enemy(order.target) || !fight[order.target].standing()) {
      order.target = default_enemy(fight);
    }
  } else if (std::ranges::count(fight.fighters.party(), order.target) == 0) {
    order.target = member;
  }
  give_order(fight, member, order);
}

Order remembered_order(const Store& store, Slot member) {
  // The stored scope isn't read back, since give_order works it out afresh from the weapon, spell
  // or item.
  return {.command = Command{store.get(key::ktype_auto(member))},
          .target = store.get(key::ktaisyou_auto(member)),
          .spell = store.get(key::mahou_no_auto(member)),
          .item = store.get(key::dougu_no_auto(member))};
}

Order order_to_repeat(const Fight& fight, Slot member) {
  const Order last = remembered_order(fight.store, member);
  const Order fallback{.command = Command::kAttack};
  switch (last.command) {
    case Command::kMagic:
      // MP or the partner may have gone since, so the spell is checked as if newly chosen. The
      // fallback drops the old target, which belonged to the spell.
      return spell_refusal(fight, member, last.spell) ? fallback : last;
    case Command::kItem: {
      // An item that is spent by use isn't repeated, even if more are left.
      const bool repeatable = Dougu_Syurui(last.item).use == BattleItem::Use::kRepeatable;
      return repeatable && bag_place_of(fight.store, last.item) ? last : fallback;
    }
    case Command::kDefend:
      return last;
    default:
      // Besides a plain attack this takes in turns lost to sleep, confusion or paralysis, and the
      // partner's half of a cooperation. All become attacks on the stored target, if it still
      // stands.
      return {.command = Command::kAttack, .target = last.target};
  }
}

bool awaits_order(const Fighter& member) { return member.order.command == Command::kUnset; }

}  // namespace

std::vector<int> Mahou_Set(const Fight& fight, Slot member) {
  const Character who = fight[member].character;
  const std::vector<int> known = known_spells(fight.store, who);
  std::vector<int> places = spell_layout(who);
  // Unknown spells are blanked rather than removed, so the others keep their places: a layout of
  // 12, 14, 15 without 14 learnt gives 12, 0, 15.
  for (int& spell : places) {
    if (std::ranges::count(known, spell) == 0) spell = 0;
  }
  return places;
}

std::optional<std::string> spell_refusal(const Fight& fight, Slot member, int spell) {
  // Having exactly the cost is enough. The cost depends on the member's traits, so the same spell
  // may be refused to one member and not to another.
  if (Syouhi_Mp_Check(spell, fight[member].traits) > fight[member].now_mp) {
    return fight.text("no_mp");
  }
  if (is_cooperation(spell) && (member != kLeader || !cooperation_member_check(fight))) {
    return fight.text("no_partner");
  }
  return std::nullopt;
}

std::optional<std::string> item_refusal(const Fight& fight, int item) {
  const BattleItem& entry = Dougu_Syurui(item);
  if (entry.usable()) return std::nullopt;
  return fight.text(entry.use == BattleItem::Use::kField ? "not_in_battle" : "unusable");
}

const BattleSpell* spell_of(const Order& order) {
  if (order.command == Command::kMagic) return &Mahou_Syurui(order.spell);
  if (order.command == Command::kItem) return &Dougu_Syurui(order.item).acts_as;
  return nullptr;
}

Aim aim_of(const Fighter& member, const Order& order) {
  const BattleSpell* spell = spell_of(order);
  // Any order without a spell gets the weapon's aim, even defence, which is why target_choices
  // deals with defence first.
  return spell != nullptr ? spell->aim : Buki_Syurui(member.weapon).aim;
}

std::vector<Slot> target_choices(const Fight& fight, Slot member, const Order& order) {
  if (order.command == Command::kDefend) return {};
  switch (aim_of(fight[member], order)) {
    case Aim::kFoe:
    case Aim::kGroup:
      return fight.standing_enemies();
    case Aim::kAlly:
      // Only a reviving remedy offers the fallen. spell_of is not tested for null, so no weapon
      // may have the aim kAlly.
      return spell_of(order)->remedy.revives() ? fight.fighters.party() : fight.standing_members();
    default:
      return {};
  }
}

void give_order(Fight& fight, Slot member, const Order& order) {
  // Must come before the new order is stored, since it may reset this very member's command and
  // label.
  cooperation_koudou_check(fight, member);
  Fighter& fighter = fight[member];
  const Aim aim = aim_of(fighter, order);
  // Saved before the whole order is overwritten on the next line.
  const Slot earlier_target = fighter.order.target;
  fighter.order = order;
  fighter.order.scope = scope_of(aim);
  // An order without a target of its own keeps the last one for the next repeat.
  if (order.target == 0) fighter.order.target = aim == Aim::kSelf ? member : earlier_target;
  fighter.label = describe(fight, fighter.order);
  // Comes last because it copies the finished label to the partner.
  cooperation_set(fight, fighter);
}

void order_all_to_attack(Fight& fight) {
  for (const Slot member : fight.fighters.party()) {
    if (!awaits_order(fight[member])) continue;
    const Slot target = remembered_order(fight.store, member).target;
    give_stale_order(fight, member, {.command = Command::kAttack, .target = target});
  }
}

void repeat_orders(Fight& fight) {
  for (const Slot member : fight.fighters.party()) {
    // Tested for each member in turn, not beforehand: once the leader's repeated cooperation spell
    // has claimed the partner, the partner no longer waits and is passed over.
    if (awaits_order(fight[member]))
      give_stale_order(fight, member, order_to_repeat(fight, member));
  }
}

bool Koudou_End_Check(const Fight& fight) {
  // Any command but kUnset counts, including those of a fallen, helpless or claimed member.
  return std::ranges::none_of(fight.fighters.party(),
                              [&](Slot member) { return awaits_order(fight[member]); });
}

void remember_orders(Fight& fight) {
  for (const Slot member : fight.fighters.party()) {
    const Order& order = fight[member].order;
    fight.store.set(key::ktype_auto(member), static_cast<int>(order.command));
    fight.store.set(key::khani_auto(member), static_cast<int>(order.scope));
    fight.store.set(key::ktaisyou_auto(member), order.target);
    fight.store.set(key::mahou_no_auto(member), order.spell);
    fight.store.set(key::dougu_no_auto(member), order.item);
  }
}

bool cooperation_member_check(const Fight& fight) {
  const Fighter& partner = fight[kPartnerSlot];
  // Asked both when the spell is chosen and when it is cast, as the partner may fall or be
  // disabled in between.
  return partner.character == kPartner && partner.standing() && !partner.helpless();
}

}  // namespace tarnwick::battle
