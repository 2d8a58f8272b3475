/*
 * Runs one round for its caller, who builds a Round, calls Next_Koudou until it gives no beats,
 * and then calls upkeep. The constructor stores the orders and fixes the sequence; order_index_
 * walks along it, and each fighter's Turn records the beats that are handed back. Upkeep then
 * clears the commands so that new orders can be given.
 */
#include "battle/rules/round.h"

#include <algorithm>
#include <numeric>

#include "battle/rules/orders.h"
#include "battle/rules/turn.h"

namespace tarnwick::battle {
namespace {

constexpr double kPoisonShare = 0.1;

}  // namespace

Round::Round(Fight& fight) : fight_(fight), order_(kLastSlot) {
  remember_orders(fight);
  // Empty slots take part in the sorting, so an enemy with no speed at all can miss the round.
  std::iota(order_.begin(), order_.end(), kLeader);
  // Fastest first; the stable sort lets the lower slot go first when speeds are equal.
  std::ranges::stable_sort(order_, std::greater{}, [&](Slot slot) { return fight[slot].sp; });
  order_.resize(fight.fighters.party().size() + fight.fighters.enemies().size());
}

std::vector<Beat> Round::Next_Koudou() {
  while (order_index_ < order_.size() && fight_.outcome() == Outcome::kRunning) {
    Turn turn(fight_, order_[order_index_++]);
    // A fighter may have fallen since the sequence was fixed.
    if (!turn.actor.standing()) continue;
    if (is_member(turn.slot)) {
      Player_Attack(turn);
    } else {
      Enemy_Attack(turn, confused_acts_);
    }
    std::vector<Beat> beats = turn.take_beats();
    // A turn that shows nothing must not be handed back, or the caller would take the round for
    // finished.
    if (beats.empty()) continue;
    beats.front().sound = is_member(turn.slot) ? "se_player_turn.mp3" : "se_enemy_turn.mp3";
    return beats;
  }
  return {};
}

std::optional<Beat> Round::upkeep() {
  Turn report(fight_, 0);
  bool poison_bit = false;
  for (Slot slot = kLeader; slot <= kLastSlot; ++slot) {
    Fighter& fighter = fight_[slot];
    // Read before the count goes down, so poison still bites in the round in which it wears off.
    const bool poisoned = fighter.has(Status::kPoison);
    // Must come before count_down_statuses, which puts the forced command back on whoever is still
    // asleep, confused or paralysed.
    fighter.order.command = fighter.standing() ? Command::kUnset : Command::kDown;
    fighter.label.clear();
    count_down_statuses(fighter);
    if (!poisoned) continue;
    // The fraction is cut off: 87 max HP lose 8, and anyone below 10 loses nothing.
    const int damage = scaled(fighter.max_hp, kPoisonShare);
    report.add_line(fight_.text("poison_damage", fighter.name, damage));
    fight_.hurt(slot, damage);
    poison_bit = true;
  }
  if (!poison_bit) return std::nullopt;
  // Recorded after all the damage, so this one beat shows everyone's HP as they end the round.
  Beat& beat = report.show(Beat::Kind::kNotice);
  beat.sound = "efse401.mp3";
  return beat;
}

}  // namespace tarnwick::battle
