// The arithmetic of an action: damage, recovery, MP cost and the odds of an affliction.
#pragma once

#include "base/random.h"
#include "battle/rules/actions.h"
#include "battle/rules/enemies.h"
#include "battle/rules/fighter.h"

namespace tarnwick::battle {

/// The most a member can deal at once, and what a full recovery shows.
inline constexpr int kMaxAmount = 999;

struct Damage {
  int amount = 0;
  Affinity affinity = Affinity::kNormal;
};

/// `value`, give or take up to a sixteenth.
[[nodiscard]] int Random_damage_Plus(int value, base::Random& random);

/// What a member's weapon, or else `spell` (cast or from an item), does to an enemy.
[[nodiscard]] Damage Enemy_Damage_Calculation(const Fighter& member, const Fighter& enemy,
                                              const BattleSpell* spell, bool critical,
                                              base::Random& random);

/// What an enemy's blow, or else `spell`, does to a member.
[[nodiscard]] int Player_Damage_Calculation(const Fighter& enemy, const Fighter& member,
                                            const BattleSpell* spell, bool critical,
                                            base::Random& random);

/// How much a remedy restores to `target`; 0 when it restores nothing there. `fairy_power` is
/// how often the fairy stone has been strengthened.
[[nodiscard]] int Player_kaihuku_Calculation(const Fighter& user, const Fighter& target,
                                             const Remedy& remedy, int fairy_power,
                                             base::Random& random);

/// What a spell costs a member with these traits.
[[nodiscard]] int Syouhi_Mp_Check(int spell, const Traits& traits);

/// Whether an affliction takes hold on an enemy, and a status spell on a member.
[[nodiscard]] bool Enemy_Jammer_Check_Sub(const Enemy& species, Affliction affliction,
                                          base::Random& random);
[[nodiscard]] bool afflicts_member(const Traits& traits, const BattleSpell& spell,
                                   base::Random& random);

}  // namespace tarnwick::battle
