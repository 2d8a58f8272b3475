/*
 * Pins the battle formulas: damage both ways, recovery, MP costs and the odds of afflictions.
 * Fighters are built by hand, without a store or a Fight, and range_of runs a formula many times
 * to compare its least and greatest results with the expected spread. Odds are measured by
 * counting instead.
 */
#include "battle/rules/formulas.h"

#include <gmock/gmock.h>

#include <set>

namespace tarnwick::battle {
namespace {

using Range = std::pair<int, int>;

/// The least and the most that a formula gives over many draws.
template <typename Formula>
Range range_of(Formula formula) {
  // The fixed seed makes each range repeatable, and 3000 draws are meant to reach both ends of it.
  // Too few would give a narrower range and fail the exact comparison.
  base::Random random(7);
  std::set<int> seen;
  for (int draw = 0; draw < 3000; ++draw) seen.insert(formula(random));
  return {*seen.begin(), *seen.rbegin()};
}

// A sixteenth either way, in whole numbers: 80 gives 75 to 85, and 40 gives 38 to 42. Below 16
// there is no spread at all, so 15 stays 15.
Range about(int value) { return {value - value / 16, value + value / 16}; }

// The odd maximum of 101 HP shows how halves are rounded. The items become traits, and in these
// tests abilities are passed the same way.
Fighter fighter(int at, int df, const std::vector<int>& items = {}) {
  Fighter made;
  made.now_hp = made.max_hp = 101;
  made.at = at;
  made.df = df;
  made.traits = Player_Taisei_Check(items);
  return made;
}

Fighter enemy(int number, int at, int df) {
  Fighter made = fighter(at, df);
  made.species = find_enemy(number);
  return made;
}

// The first case is 41 / 2 - 23 / 4 = 20 - 5 = 15. Defending halves 15 to 7, and the cap cuts 2500
// to 999. A critical blow takes the full attack of 40 and ignores the defence of 100. The case
// named by four numbers rounds down after each boost: 15, 19, 34, 61, and then spreads from 58 to
// 64.
TEST(Formulas, MembersDamage) {
  constexpr int kPlain = 937, kFireWeakWindProof = 12, kFireImmune = 45, kFireSword = 109;
  constexpr Command kBlow = Command::kAttack, kCast = Command::kMagic, kUse = Command::kItem;
  const struct {
    const char* what;
    Command command;
    int spell, at, weapon;
    std::vector<int> abilities;
    int species, df;
    bool critical, defends;
    Range expected;
  } cases[] = {
      {"half attack less quarter defence", kBlow, 0, 41, 0, {}, kPlain, 23, false, false, {15, 15}},
      {"at least 1", kBlow, 0, 10, 0, {}, kPlain, 999, false, false, {1, 1}},
      {"critical", kBlow, 0, 40, 0, {}, kPlain, 100, true, false, {38, 42}},
      {"desperate critical", kBlow, 0, 40, 0, {607}, kPlain, 100, true, false, about(80)},
      {"immune", kBlow, 0, 40, kFireSword, {}, kFireImmune, 0, false, false, {0, 0}},
      {"defended", kBlow, 0, 30, 0, {}, kPlain, 0, false, true, {7, 7}},
      {"capped", kBlow, 0, 5000, 0, {}, kPlain, 0, false, false, {999, 999}},
      {"spell on a defender", kCast, 30, 0, 0, {}, kPlain, 999, false, true, {15, 15}},
      {"weak", kCast, 33, 0, 0, {}, kFireWeakWindProof, 0, false, false, about(102)},
      {"resistant", kCast, 35, 0, 0, {}, kFireWeakWindProof, 0, false, false, about(30)},
      {"15, 19, 34, 61", kCast, 30, 0, 0, {617, 603, 610}, kPlain, 0, true, false, about(61)},
      {"no boost for items", kUse, 30, 0, 0, {609, 610}, kPlain, 0, false, false, about(18)},
  };
  for (const auto& c : cases) {
    Fighter member = fighter(c.at, 0, c.abilities);
    member.weapon = c.weapon;
    member.order.command = c.command;
    Fighter victim = enemy(c.species, 0, c.df);
    // Only blows are halved by this: the spell case also defends, with defence 999, and still
    // takes the full 15.
    if (c.defends) victim.order.command = Command::kDefend;
    const auto damage = [&](base::Random& random) {
      return Enemy_Damage_Calculation(member, victim, find_battle_spell(c.spell), c.critical,
                                      random)
          .amount;
    };
    EXPECT_EQ(range_of(damage), c.expected) << c.what;
  }
}

// A plain blow is 30 / 2 - 20 / 4 = 10, and a deadly one takes the full 30. Guards replace one
// another instead of multiplying: armour with barrier leaves 56 of 80, where counting 0.7 twice
// would leave 39. The amulet's weaker guard, 68, wins over the robe but loses to the barrier.
TEST(Formulas, EnemiesDamage) {
  const struct {
    const char* what;
    int species, spell;
    std::vector<int> items;
    bool deadly, defends, barrier;
    Range expected;
  } cases[] = {
      {"blow", 1, 0, {}, false, false, false, {10, 10}},
      {"deadly", 1, 0, {}, true, false, false, about(30)},
      {"a boss is never deadly", 901, 0, {}, true, false, false, {10, 10}},
      {"defended", 1, 0, {}, false, true, false, {5, 5}},
      {"perfect defence", 1, 0, {601}, false, true, false, {0, 0}},
      {"no defence against spells", 1, 217, {601}, false, true, false, about(80)},
      {"shield", 1, 217, {302, 204}, false, false, false, about(56)},
      {"no shield against breath", 1, 205, {302}, false, false, false, about(80)},
      {"armour and barrier count once", 1, 205, {204}, false, false, true, about(56)},
      {"the amulet overrides the robe", 1, 205, {209, 503}, false, false, false, about(68)},
      {"the barrier beats the amulet", 1, 205, {503}, false, false, true, about(56)},
  };
  for (const auto& c : cases) {
    Fighter member = fighter(0, 20, c.items);
    if (c.defends) member.order.command = Command::kDefend;
    // One round left is enough for the barrier to count.
    member.rounds_left(Status::kBreathGuard) = c.barrier ? 1 : 0;
    const auto damage = [&](base::Random& random) {
      return Player_Damage_Calculation(enemy(c.species, 30, 0), member, find_battle_spell(c.spell),
                                       c.deadly, random);
    };
    EXPECT_EQ(range_of(damage), c.expected) << c.what;
  }
}

TEST(Formulas, Recovery) {
  const auto recovery = [](const BattleSpell& spell, int target_hp, int fairy_power = 0) {
    Fighter target = fighter(0, 0);
    target.now_hp = target_hp;
    return range_of([&](base::Random& random) {
      // The healer has ability 610 in every case, and it does not raise them all alike: spell 2
      // reaches about 144, while spell 18 stays near 80.
      return Player_kaihuku_Calculation(fighter(0, 0, {610}), target, spell.remedy, fairy_power,
                                        random);
    });
  };
  EXPECT_EQ(recovery(Mahou_Syurui(2), 1), about(144));
  EXPECT_EQ(recovery(Mahou_Syurui(18), 1), about(80));
  EXPECT_EQ(recovery(Dougu_Syurui(1).acts_as, 1), about(50));
  EXPECT_EQ(recovery(Mahou_Syurui(3), 1), Range(999, 999));
  // Spell 9 gives a fallen target half of 101, rounded down to 50, and does nothing for one that
  // stands.
  EXPECT_EQ(recovery(Mahou_Syurui(9), 0), Range(50, 50));
  EXPECT_EQ(recovery(Mahou_Syurui(9), 1), Range(0, 0));
  EXPECT_EQ(recovery(Dougu_Syurui(31).acts_as, 1), about(25));
  // A fairy power of 2 adds 30 to the 25 above.
  EXPECT_EQ(recovery(Dougu_Syurui(31).acts_as, 1, 2), about(55));
}

TEST(Formulas, MpCost) {
  EXPECT_EQ(Syouhi_Mp_Check(3, Player_Taisei_Check({})), 9);
  EXPECT_EQ(Syouhi_Mp_Check(3, Player_Taisei_Check({610, 618})), 14);
  // Ability 623 brings the cost down to 1 even beside 610.
  EXPECT_EQ(Syouhi_Mp_Check(3, Player_Taisei_Check({610, 623})), 1);
}

TEST(Formulas, OddsOfAfflictions) {
  base::Random random(3);
  const auto percent = [](auto holds) {
    int count = 0;
    // Of 100,000 draws, 65,000 hits read as 65.0. The standard error there is about 0.15, so a
    // tolerance of 0.45 still tells 64 from 65.
    for (int draw = 0; draw < 100'000; ++draw) count += holds() ? 1 : 0;
    return count / 1000.0;
  };
  Enemy species;
  // The odds do not rise or fall steadily with the level, so each level needs its own entry.
  for (const auto& [level, expected] : {std::pair{0, 65}, {1, 100}, {2, 64}, {3, 0}, {4, 85}}) {
    species.resistances[Affliction::kSleep] = Resistance{level};
    EXPECT_NEAR(
        percent([&] { return Enemy_Jammer_Check_Sub(species, Affliction::kSleep, random); }),
        expected, 0.45);
  }
  const auto on_member = [&](int ability, int spell) {
    const Traits traits = Player_Taisei_Check({ability});
    return percent([&] { return afflicts_member(traits, Mahou_Syurui(spell), random); });
  };
  constexpr int kDeathBreath = 208, kPoisonBreath = 209;
  EXPECT_NEAR(on_member(612, kPoisonBreath), 33.3, 0.5);
  // Compared exactly: not one of the draws may succeed.
  EXPECT_EQ(on_member(612, kDeathBreath), 0);
  EXPECT_EQ(on_member(620, kPoisonBreath), 0);
}

}  // namespace
}  // namespace tarnwick::battle
