/*
 * Works out the numbers behind blows, spells, remedies and afflictions from the fighters' values
 * and traits, and changes no fighter itself. Damage starts from blow or from the spell's power, is
 * adjusted for affinity or guards, and then varied by Random_damage_Plus. The order of the steps
 * matters, since results become whole numbers in between.
 */
#include "battle/rules/formulas.h"

#include <algorithm>

#include "core/items.h"
#include "core/spells.h"

namespace tarnwick::battle {
namespace {

constexpr int kSpreadDivisor = 16;
constexpr double kWeakFactor = 1.2;
constexpr double kResistantFactor = 0.6;
constexpr double kCriticalSpellFactor = 1.8;
constexpr double kBreathGuardFactor = 0.7;
/// A partial revival restores the maximum HP divided by this.
constexpr int kMemberPart = 2;
constexpr int kEnemyPart = 10;
constexpr int kBoostedCostFactor = 2;
/// Enemies from this number on belong to the story, and their deadly attack only looks it.
constexpr int kFirstStoryEnemy = 200;

/// A critical blow passes the defence and is not halved.
int blow(int attack, int defence, bool critical) {
  // Attack 40 against defence 24 gives 20 - 6 = 14, or 40 when critical. Attack 10 against defence
  // 40 would give -5 and is raised to 1.
  return std::max(1, critical ? attack : attack / 2 - defence / 4);
}

Damage against(const Enemy& species, Element element, int amount) {
  // An element the species does not list counts as normal, unlike an affliction, which
  // Enemy_Jammer_Check_Sub treats as immune when unlisted.
  const auto found = species.affinities.find(element);
  const Affinity affinity = found == species.affinities.end() ? Affinity::kNormal : found->second;
  switch (affinity) {
    case Affinity::kWeak:
      return {scaled(amount, kWeakFactor), affinity};
    case Affinity::kResistant:
      return {scaled(amount, kResistantFactor), affinity};
    case Affinity::kImmune:
      return {0, affinity};
    case Affinity::kNormal:
      break;
  }
  return {amount, affinity};
}

double guard_factor(const Fighter& member, BattleSpell::Guard guard) {
  // A spell of the shield kind is met by the shield alone; armour and barrier do nothing against
  // it. Otherwise the lower factor wins: armour of 0.8 with the barrier gives 0.7, not 0.56.
  if (guard == BattleSpell::Guard::kShield) return member.traits.shield_guard;
  // Armour and the barrier spell do not add up: the better one counts.
  return std::min(member.traits.armour_guard,
                  member.has(Status::kBreathGuard) ? kBreathGuardFactor : 1.0);
}

int fairy_amount(int fairy_power) {
  constexpr int kAtFirst = 25;
  constexpr int kStrengthened = 55;
  constexpr int kHighestPower = 3;
  if (fairy_power == 0) return kAtFirst;
  return fairy_power > 0 && fairy_power <= kHighestPower ? kStrengthened : 0;
}

}  // namespace

int Random_damage_Plus(int value, base::Random& random) {
  const bool upwards = random.below(2) == 1;
  // The + 1 lets the full sixteenth come up and keeps the bound above zero: 160 varies from 150 to
  // 170, while anything from 0 to 15 stays exact, so an immune 0 remains 0.
  const int spread = random.below(value / kSpreadDivisor + 1);
  return upwards ? value + spread : value - spread;
}

Damage Enemy_Damage_Calculation(const Fighter& member, const Fighter& enemy,
                                const BattleSpell* spell, bool critical, base::Random& random) {
  const Traits& traits = member.traits;
  Damage damage;
  int& amount = damage.amount;
  if (spell == nullptr) {
    damage = against(*enemy.species, find_item(member.weapon).element,
                     blow(scaled(member.at, traits.desperation), enemy.df, critical));
    // A 1 is left alone, so defending never brings a hit down to 0; 5 becomes 2. Spells, in the
    // other branch, ignore the enemy's defending.
    if (enemy.order.command == Command::kDefend && amount > 1) amount /= 2;
  } else {
    damage = against(*enemy.species, spell->element, spell->power);
    amount = scaled(amount, traits.spell_power);
    // Only a spell cast by the member's own order is boosted; one from an item gets spell_power
    // alone.
    if (member.order.command == Command::kMagic) amount = scaled(amount, traits.spell_boost);
    if (critical) amount = scaled(amount, kCriticalSpellFactor);
  }
  amount = std::min(Random_damage_Plus(amount, random), kMaxAmount);
  return damage;
}

int Player_Damage_Calculation(const Fighter& enemy, const Fighter& member, const BattleSpell* spell,
                              bool critical, base::Random& random) {
  if (spell != nullptr) {
    return Random_damage_Plus(scaled(spell->power, guard_factor(member, spell->guard)), random);
  }
  const bool deadly = critical && enemy.species->number < kFirstStoryEnemy;
  const int amount = Random_damage_Plus(blow(enemy.at, member.df, deadly), random);
  if (member.order.command != Command::kDefend) return amount;
  // Halved after the spread and without a minimum, so a hit of 1 on a defender comes to 0.
  return member.traits.perfect_defence ? 0 : amount / 2;
}

int Player_kaihuku_Calculation(const Fighter& user, const Fighter& target, const Remedy& remedy,
                               int fairy_power, base::Random& random) {
  if (remedy.restores == Remedy::Restores::kNothing) return 0;
  // Reviving needs a fallen target and healing a standing one; any other pairing restores nothing.
  if (remedy.revives() == target.standing()) return 0;
  switch (remedy.measure) {
    case Remedy::Measure::kFull:
      return kMaxAmount;
    case Remedy::Measure::kPart:
      return std::max(1, target.max_hp / (target.species != nullptr ? kEnemyPart : kMemberPart));
    case Remedy::Measure::kFairy:
      return Random_damage_Plus(fairy_amount(fairy_power), random);
    case Remedy::Measure::kAbout:
      break;
  }
  const double boost = remedy.boosted ? user.traits.spell_boost : 1;
  return Random_damage_Plus(scaled(remedy.amount, boost), random);
}

int Syouhi_Mp_Check(int spell, const Traits& traits) {
  if (traits.mp_one) return 1;
  // The boosted price is doubled before the saving applies: 10 MP becomes 20, then 10 again with a
  // saving factor of 0.5.
  return scaled(find_spell(spell).mp * (traits.spell_boost > 1 ? kBoostedCostFactor : 1),
                traits.mp_saving);
}

bool Enemy_Jammer_Check_Sub(const Enemy& species, Affliction affliction, base::Random& random) {
  constexpr int kUsualPercent = 65;
  constexpr int kWaryPercent = 64;
  constexpr int kLowPercent = 85;
  const auto found = species.resistances.find(affliction);
  switch (found == species.resistances.end() ? Resistance::kImmune : found->second) {
    case Resistance::kUsual:
      return random.chance(kUsualPercent);
    case Resistance::kWary:
      return random.chance(kWaryPercent);
    case Resistance::kLow:
      return random.chance(kLowPercent);
    case Resistance::kNone:
      return true;
    case Resistance::kImmune:
      break;
  }
  return false;
}

bool afflicts_member(const Traits& traits, const BattleSpell& spell, base::Random& random) {
  constexpr int kOneIn = 3;
  // A guard decides without a roll: ailment_guard stops every spell that comes here, death_guard
  // only those that sokusi_mahou_check picks out.
  if (traits.ailment_guard || (traits.death_guard && sokusi_mahou_check(spell))) return false;
  return random.below(kOneIn) == 0;
}

}  // namespace tarnwick::battle
