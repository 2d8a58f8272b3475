#include "drive/playthrough/forecast.h"

#include <algorithm>

#include "battle/rules/formulas.h"
#include "battle/rules/orders.h"
#include "core/items.h"
#include "core/keys.h"

namespace drive {
namespace {

using namespace tarnwick;
using namespace tarnwick::battle;

// What a point of HP is worth when it is restored above and below a member's danger line.
constexpr double kComfortWorth = 0.35;
constexpr double kRescueWorth = 3;
/// Nobody is in danger above this share of the maximum, since healing could never end.
constexpr double kHighestDangerLine = 0.75;
constexpr double kLowestDangerLine = 0.25;
constexpr double kSafetyMargin = 1.25;

// The price of a point of MP in HP, for a caster with a full store and with an empty one.
constexpr double kCheapMp = 1;
constexpr double kDearMp = 9;
constexpr double kBossDiscount = 0.3;
/// The price of an item in HP is this share of its price in a shop.
constexpr double kItemPriceShare = 0.4;
constexpr int kPricelessItem = 600;

constexpr double kLongestStatus = 4;
constexpr double kAfflictionChance = 0.65;
/// About the share of the damage that a ward on the party or an illusion on an enemy averts.
constexpr double kWardShare = 0.25;
/// Halving a defence adds this share of it to every blow.
constexpr double kWeakeningShare = 0.125;
/// Against heavy armour a member still deals about this share of his attack, by spells.
constexpr double kLeastDamageShare = 0.25;
/// A caster with less than this share of the maximum wants MP.
constexpr double kLowMp = 0.2;

/// The formulas spread their results by luck. One fixed throw is near enough to the mean.
template <typename Formula>
int estimate(Formula formula) {
  base::Random dice(1);
  return formula(dice);
}

bool is_sweeping(const BattleSpell* spell) { return spell && spell->aim == Aim::kFoes; }

}  // namespace

Forecast::Forecast(const Fight& fight, Stakes stakes)
    : fight_(fight), stakes_(stakes), after_(fight.fighters) {
  const std::vector<Slot> enemies = fight.standing_enemies();
  for (const Slot enemy : enemies) size_up(enemy);
  for (const Slot member : fight.standing_members()) {
    const int blow = damage({member, {.command = Command::kAttack}}, enemies.front());
    party_damage_ += std::max<double>(blow, fight[member].at * kLeastDamageShare);
  }
}

void Forecast::size_up(Slot slot) {
  const Fighter& enemy = fight_[slot];
  const std::vector<Slot> members = fight_.standing_members();
  const auto heads = static_cast<double>(members.size());
  const auto actions = static_cast<double>(enemy.species->actions.size());
  for (const Slot member : members) {
    double worst = 0;
    double mean = 0;
    for (const EnemyAction& action : enemy.species->actions) {
      const BattleSpell* spell = find_battle_spell(action.spell);
      if (action.command == Command::kDefend || (spell && spell->power == 0)) continue;
      const int amount =
          action.hits * estimate([&](base::Random& dice) {
            return Player_Damage_Calculation(enemy, fight_[member], spell, false, dice);
          });
      const double share = amount / actions / (is_sweeping(spell) ? 1 : heads);
      worst = std::max<double>(worst, amount);
      mean += share;
      if (!spell) blow_damage_ += share;
      if (spell && spell->guard == BattleSpell::Guard::kArmour) breath_damage_ += share;
    }
    menace_[slot] += mean;
    // The worst of one enemy, and the usual of the others.
    danger_[member] = std::max(danger_[member] + mean, worst + danger_[member] / heads);
  }
  enemy_damage_ += menace_[slot];
}

double Forecast::worth(const MemberOrder& given) const {
  const BattleSpell* spell = spell_of(given.order);
  double sum = -cost(given);
  for (const Slot slot : reached_by(given)) {
    if (is_member(slot)) {
      sum += worth_of_recovery(given, spell->remedy, slot) + worth_of_status(spell->remedy, slot);
    } else if (spell && spell->inflicts) {
      sum += worth_of_affliction(*spell->inflicts, slot);
    } else {
      sum += worth_of_damage(damage(given, slot), slot);
    }
  }
  return sum;
}

void Forecast::expect(const MemberOrder& given) {
  const BattleSpell* spell = spell_of(given.order);
  if (given.order.command == Command::kItem) items_used_.push_back(given.order.item);
  for (const Slot slot : reached_by(given)) {
    Fighter& fighter = after_[slot];
    if (is_member(slot)) {
      const Remedy& remedy = spell->remedy;
      int& points = remedy.restores == Remedy::Restores::kMp ? fighter.now_mp : fighter.now_hp;
      points += recovery(given, remedy, slot);
      for (const Status ailment : remedy.cures) fighter.rounds_left(ailment) = 0;
      if (remedy.grants) fighter.rounds_left(*remedy.grants) = 1;
    } else if (!spell || !spell->inflicts) {
      fighter.now_hp = std::max(0, fighter.now_hp - damage(given, slot));
    }
  }
}

bool Forecast::has_spare(int item) const {
  return Dougu_Syurui(item).use != BattleItem::Use::kSpent ||
         fight_.store.get(key::stock_item(item)) > std::ranges::count(items_used_, item);
}

std::vector<Slot> Forecast::reached_by(const MemberOrder& given) const {
  switch (aim_of(fight_[given.member], given.order)) {
    case Aim::kFoes:
      return fight_.standing_enemies();
    case Aim::kAllies:
      return fight_.fighters.party();
    case Aim::kSelf:
      return {given.member};
    default:
      return {given.order.target};
  }
}

int Forecast::damage(const MemberOrder& given, Slot enemy) const {
  return estimate([&](base::Random& dice) {
    return Enemy_Damage_Calculation(fight_[given.member], fight_[enemy], spell_of(given.order),
                                    false, dice)
        .amount;
  });
}

double Forecast::cost(const MemberOrder& given) const {
  const Fighter& member = fight_[given.member];
  const double discount = stakes_ == Stakes::kBoss ? kBossDiscount : 1;
  if (given.order.command == Command::kMagic) {
    const double spent = 1 - static_cast<double>(member.now_mp) / std::max(1, member.max_mp);
    const double price = kCheapMp + (kDearMp - kCheapMp) * spent * spent;
    return discount * price * Syouhi_Mp_Check(given.order.spell, member.traits);
  }
  if (given.order.command != Command::kItem) return 0;
  if (Dougu_Syurui(given.order.item).use != BattleItem::Use::kSpent) return 0;
  const int price = find_item(given.order.item).buy;
  return discount * kItemPriceShare *
         (price > 0 ? std::min(price, kPricelessItem) : kPricelessItem);
}

// Damage shortens the fight. Where it goes matters too: the enemy who falls soonest for the harm
// he does should fall first.
double Forecast::worth_of_damage(int amount, Slot enemy) const {
  const int left = after_[enemy].now_hp;
  if (left == 0) return 0;
  const double dealt = std::min(amount, left);
  return dealt * enemy_damage_ / party_damage_ + menace_[enemy] * dealt / left;
}

double Forecast::worth_of_affliction(Affliction affliction, Slot slot) const {
  const Fighter& enemy = after_[slot];
  const auto resistance = enemy.species->resistances.find(affliction);
  if (!enemy.standing() || resistance == enemy.species->resistances.end() ||
      resistance->second == Resistance::kImmune) {
    return 0;
  }
  const double rounds = kAfflictionChance * lasting_rounds();
  switch (affliction) {
    case Affliction::kDeath:
      return kAfflictionChance * worth_of_damage(enemy.now_hp, slot);
    case Affliction::kIllusion:
      return enemy.has(Status::kIllusion) ? 0 : rounds * menace_[slot] * kWardShare;
    case Affliction::kDefenceDown: {
      if (enemy.has(Status::kDefenceDown)) return 0;
      const double gain = enemy.df * kWeakeningShare *
                          static_cast<double>(fight_.standing_members().size()) /
                          static_cast<double>(fight_.standing_enemies().size());
      return rounds * gain * enemy_damage_ / party_damage_;
    }
    default:
      return 0;
  }
}

int Forecast::recovery(const MemberOrder& given, const Remedy& remedy, Slot slot) const {
  const Fighter& member = after_[slot];
  // Someone whose revival is only planned cannot be chosen for anything else.
  if (member.standing() != fight_[slot].standing()) return 0;
  const int amount = estimate([&](base::Random& dice) {
    return Player_kaihuku_Calculation(fight_[given.member], member, remedy,
                                      fight_.store.get(key::kenzya), dice);
  });
  const bool mp = remedy.restores == Remedy::Restores::kMp;
  return std::min(amount, mp ? member.max_mp - member.now_mp : member.max_hp - member.now_hp);
}

double Forecast::worth_of_recovery(const MemberOrder& given, const Remedy& remedy,
                                   Slot slot) const {
  const Fighter& member = after_[slot];
  const int amount = recovery(given, remedy, slot);
  if (amount == 0) return 0;
  if (remedy.restores == Remedy::Restores::kMp) {
    const bool wanted = stakes_ == Stakes::kBoss && member.now_mp < kLowMp * member.max_mp;
    return wanted ? amount * lasting_rounds() : 0;
  }
  if (remedy.revives()) return (amount + enemy_damage_) * lasting_rounds() / 2;

  const double line = std::clamp(danger_[slot] * kSafetyMargin, kLowestDangerLine * member.max_hp,
                                 kHighestDangerLine * member.max_hp);
  if (member.now_hp >= line) return stakes_ == Stakes::kBoss ? kComfortWorth * amount : 0;
  // A rescue that leaves the member in danger is worth its part.
  const double rescued = std::min(1.0, amount / (line - member.now_hp));
  const double urgency = std::min(1.0, danger_[slot] / member.now_hp);
  return amount * kComfortWorth + rescued * urgency * std::min<double>(amount, line) * kRescueWorth;
}

double Forecast::worth_of_status(const Remedy& remedy, Slot slot) const {
  const Fighter& member = after_[slot];
  if (!member.standing()) return 0;
  const double share = lasting_rounds() / static_cast<double>(fight_.standing_members().size());
  double sum = 0;
  for (const Status ailment : remedy.cures) {
    const bool disables = ailment == Status::kParalysis || ailment == Status::kConfusion;
    if (disables && member.has(ailment)) sum += share * enemy_damage_;
  }
  if (!remedy.grants || member.has(*remedy.grants)) return sum;
  if (remedy.grants == Status::kDefenceUp) sum += share * blow_damage_ * kWardShare;
  if (remedy.grants == Status::kBreathGuard && member.traits.armour_guard == 1) {
    sum += share * breath_damage_ * kWardShare;
  }
  return sum;
}

double Forecast::lasting_rounds() const {
  int left = 0;
  for (const Slot enemy : fight_.standing_enemies()) left += after_[enemy].now_hp;
  return std::clamp(left / party_damage_ - 1, 0.0, kLongestStatus);
}

}  // namespace drive
