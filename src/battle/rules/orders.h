// Giving the party its orders before a round: one by one, all at once, or as last time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/rules/actions.h"
#include "battle/rules/fight.h"

namespace tarnwick::battle {

/// A member's spell list: a spell number for each place, 0 where it is not learnt yet.
[[nodiscard]] std::vector<int> Mahou_Set(const Fight& fight, Slot member);

/// Why a spell or item cannot be chosen now, as a prompt; nothing when it can.
[[nodiscard]] std::optional<std::string> spell_refusal(const Fight& fight, Slot member, int spell);
[[nodiscard]] std::optional<std::string> item_refusal(const Fight& fight, int item);

/// The spell that an order casts or that its item acts as; null for any other order.
[[nodiscard]] const BattleSpell* spell_of(const Order& order);
/// Whom a member's order to attack, cast or use is for.
[[nodiscard]] Aim aim_of(const Fighter& member, const Order& order);
/// The slots among which the player picks the order's target; none when there is no choice.
[[nodiscard]] std::vector<Slot> target_choices(const Fight& fight, Slot member, const Order& order);

/// Gives an order, whose scope follows from what is ordered, in place of any earlier one.
void give_order(Fight& fight, Slot member, const Order& order);

/// Both leave alone whoever has an order already.
void order_all_to_attack(Fight& fight);
void repeat_orders(Fight& fight);

/// Whether every member has an order, so that the round can start.
[[nodiscard]] bool Koudou_End_Check(const Fight& fight);
/// Keeps this round's orders for the repeat button.
void remember_orders(Fight& fight);

/// Cooperation spells are cast by the leader and cost the second member its turn.
[[nodiscard]] constexpr bool is_cooperation(int spell) {
  constexpr int kFirst = 150;
  constexpr int kLast = 159;
  return spell >= kFirst && spell <= kLast;
}
/// Whether the partner of a cooperation spell is there and able.
[[nodiscard]] bool cooperation_member_check(const Fight& fight);

}  // namespace tarnwick::battle
