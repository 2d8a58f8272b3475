/*
 * Checks the rules of a round one action at a time: turn order, targets, items, spells, ailments
 * and enemy actions. Tests build a Fight with against, where the party fills the slots from 1 and
 * the enemies those from 5, then set fighter fields by hand and run a single turn with act or the
 * end of a round with upkeep. Party size and bag go into the store before the Fight is built. The
 * teach helper pins one enemy to one action, so a result does not hang on which of its actions
 * comes up.
 */
#include "arena.h"
#include "battle/rules/enemies.h"
#include "core/bag.h"

namespace tarnwick::battle {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Rounds : public Arena {
 protected:
  /// Makes the enemy in `slot` do nothing but this.
  void teach(Fight& fight, Slot slot, EnemyAction action) {
    // Works on a copy, so the enemy table stays as it is. There is one copy per fixture: teaching
    // a second slot of the same fight would change the first one's action as well.
    species_ = *fight[slot].species;
    species_.actions.fill(action);
    fight[slot].species = &species_;
  }
  static EnemyAction casting(int spell) { return {.command = Command::kMagic, .spell = spell}; }

 private:
  Enemy species_;
};

TEST_F(Rounds, TurnsGoBySpeedThenBySlot) {
  store.set(key::member, 3);
  Fight fight = against({1, 1});
  // Slots 1, 2 and 5 tie at 30 and go by slot number, followed by 3 with 12 and 6 with 5.
  for (const auto& [slot, speed] : {std::pair{1, 30}, {2, 30}, {3, 12}, {5, 30}, {6, 5}}) {
    fight[slot].sp = speed;
  }
  EXPECT_THAT(Round(fight).order(), ElementsAre(1, 2, 5, 3, 6));
}

TEST_F(Rounds, AFallenTargetGivesWayAndASweepNamesEachWhoFalls) {
  Fight fight = against({1, 3, 7});
  EXPECT_EQ(act(fight, 2, attack(5)), "defeated Sobakurage!");
  // Slot 5 has fallen to the blow before, so this one passes on to slot 6.
  EXPECT_EQ(act(fight, 3, attack(5)), "defeated Hoyaoni!");

  Fight other = against({1, 3});
  EXPECT_EQ(act(other, 1, cast(31)), "defeated Sobakurage！\ndefeated Hoyaoni！");
  EXPECT_EQ(other.outcome(), Outcome::kWon);
  EXPECT_EQ(store.get(key::now_mp(Character::kPino)), 14);
}

TEST_F(Rounds, ItemsAreFoundByNumberWhenTheirTurnComes) {
  for (const int item : {1, 11, 4}) add_to_bag(store, item);
  Fight fight = against({937});
  give_order(fight, 1, use(1, 1));
  give_order(fight, 2, use(11, 2));
  // Using up item 1 moves 11 from the second place to the first, so an order kept by place would
  // take 4 instead. This third order then finds no item 1 left.
  give_order(fight, 3, use(1, 3));
  act(fight, 1);
  act(fight, 2);
  EXPECT_EQ(act(fight, 3), "There was no item");
  EXPECT_THAT(bag_items(store), ElementsAre(4));
}

TEST_F(Rounds, ARevivalRaisesOnlyTheFallenAndLeavesNoTraceOnTheNextAction) {
  add_to_bag(store, 1);
  Fight fight = against({937});
  fight[4].now_mp = 99;
  EXPECT_THAT(act(fight, 4, cast(9, 3)), EndsWith("\nThere was no effect."));
  fight.Death_St_Reset(3);
  EXPECT_THAT(act(fight, 4, cast(1, 3)), EndsWith("\nThere was no effect."));
  EXPECT_EQ(fight[3].now_hp, 0);
  act(fight, 4, cast(9, 3));
  EXPECT_EQ(fight[3].now_hp, 20);
  EXPECT_EQ(fight[3].order.command, Command::kLostTurn);

  // The order still carries spell 9, which has no effect on someone standing; item 1 has to heal
  // regardless.
  act(fight, 4, {.command = Command::kItem, .target = 3, .spell = 9, .item = 1});
  EXPECT_EQ(fight[3].now_hp, fight[3].max_hp);
}

TEST_F(Rounds, ARefusedSpellCostsNothing) {
  Fight fight = against({937});
  fight[1].now_mp = 1;
  EXPECT_THAT(act(fight, 1, cast(30, 5)), EndsWith("But there was not enough MP!"));
  fight[4].rounds_left(Status::kSeal) = 1;
  EXPECT_THAT(act(fight, 4, cast(1, 1)), EndsWith("magic has been sealed!"));
  EXPECT_EQ(fight[1].now_mp + fight[4].now_mp, 1 + fight[4].max_mp);
  EXPECT_EQ(fight[5].now_hp, fight[5].max_hp);
}

TEST_F(Rounds, BuffsDoNotStackAndWearOffAfterFiveRounds) {
  Fight fight = against({1});
  fight[1].df = fight[5].df = 101;
  // Each spell is cast twice: 101 must become 151 and 50 once, while stacking would move both
  // numbers further.
  for (int time = 0; time < 2; ++time) {
    act(fight, 4, cast(60, 1));
    act(fight, 1, cast(66, 5));
  }
  for (int round = 0; round < 5; ++round) {
    EXPECT_EQ(std::pair(fight[1].df, fight[5].df), std::pair(151, 50));
    ASSERT_FALSE(Round(fight).upkeep());
  }
  // Wearing off does not bring back the 101 exactly; the values end at 98 and 100.
  EXPECT_EQ(std::pair(fight[1].df, fight[5].df), std::pair(98, 100));
}

TEST_F(Rounds, AilmentsTakeOverTheOrdersAndPoisonCanLoseTheFight) {
  store.set(key::member, 2);
  Fight fight = against({1});
  fight[1].rounds_left(Status::kConfusion) = 2;
  ASSERT_FALSE(Round(fight).upkeep());
  EXPECT_EQ(fight[1].order.command, Command::kConfused);

  for (const Slot slot : {1, 2}) {
    fight[slot].rounds_left(Status::kPoison) = 1;
    // The poison takes 2 and 3, each enough for 2 HP, and the report gives the full damage rather
    // than what was left to lose.
    fight[slot].now_hp = 2;
  }
  const auto report = Round(fight).upkeep();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->message, fight[1].name + " was damaged 2 with poison.\n" + fight[2].name +
                                 " was damaged 3 with poison.");
  EXPECT_EQ(fight.outcome(), Outcome::kLost);
}

TEST_F(Rounds, ABlowWakesASleeperOnEitherSide) {
  store.set(key::member, 1);
  Fight fight = against({901});
  fight[1].rounds_left(Status::kSleep) = 3;
  act(fight, 5);
  EXPECT_FALSE(fight[1].has(Status::kSleep));
  EXPECT_EQ(fight[1].order.command, Command::kLostTurn);

  fight[5].rounds_left(Status::kSleep) = 3;
  EXPECT_EQ(act(fight, 5), "Bajena is asleep!");
  act(fight, 1, attack(5));
  EXPECT_FALSE(fight[5].has(Status::kSleep));
}

TEST_F(Rounds, RepeatedBlowsStopWhenTheirVictimFalls) {
  store.set(key::member, 1);
  Fight fight = against({1});
  teach(fight, 5, {.hits = 3});
  fight[1].now_hp = 8;  // Each blow takes 2.
  EXPECT_THAT(act(fight, 5), HasSubstr("triple attack!"));
  EXPECT_EQ(fight[1].now_hp, 2);
  // The first of the three blows takes the last 2 HP, so a further blow would put more text after
  // this ending.
  EXPECT_THAT(act(fight, 5), EndsWith("got knocked out!"));
}

TEST_F(Rounds, AnIllusionSpoilsHalfOfTheSingleBlowsAndNothingElse) {
  const auto misses = [&](Slot slot, EnemyAction action, const Order& order) {
    int count = 0;
    for (int time = 0; time < 200; ++time) {
      Fight fight = against({937});
      teach(fight, 5, action);
      fight[slot].rounds_left(Status::kIllusion) = 1;
      give_order(fight, kLeader, order);
      count += act(fight, slot).starts_with("Missed!") ? 1 : 0;
    }
    return count;
  };
  // A chance of one half over 200 fights gives 100 with a standard deviation of about 7, so 25
  // leaves room for more than three of them.
  EXPECT_NEAR(misses(1, {}, attack(5)), 100, 25);
  EXPECT_EQ(misses(1, {}, cast(30, 5)), 0);
  EXPECT_NEAR(misses(5, {}, attack(5)), 100, 25);
  EXPECT_EQ(misses(5, {.hits = 2}, attack(5)), 0);
}

TEST_F(Rounds, AConfusedEnemyWhoAttacksAfterAllCarriesTheOthersAlong) {
  int attacks = 0;
  for (int time = 0; time < 200; ++time) {
    Fight fight = against({1, 1});
    for (const Slot slot : {5, 6}) fight[slot].rounds_left(Status::kConfusion) = 1;
    Round round(fight);  // The members have no orders, so only the enemies take turns.
    // Only when the first enemy attacks in spite of its confusion does the second turn show
    // whether the other follows.
    if (round.Next_Koudou().front().message.ends_with("is confused!")) continue;
    ++attacks;
    EXPECT_THAT(round.Next_Koudou().front().message, EndsWith("attack!"));
  }
  // About one fight in five is expected, 40 of 200, with a standard deviation near 6.
  EXPECT_NEAR(attacks, 40, 20);
}

TEST_F(Rounds, EnemiesAimOnlyAtThoseWhoStand) {
  for (int time = 0; time < 20; ++time) {
    Fight fight = against({1});
    for (const Slot slot : {1, 2, 4}) fight.Death_St_Reset(slot);
    EXPECT_THAT(act(fight, 5), HasSubstr(fight[3].name + " received"));
  }
}

TEST_F(Rounds, ASweepIsToldOnlyWhenItStrikesTheLeader) {
  for (const bool leader_stands : {true, false}) {
    Fight fight = against({937});
    teach(fight, 5, casting(201));
    if (!leader_stands) fight.Death_St_Reset(kLeader);
    EXPECT_EQ(act(fight, 5).ends_with("Everyone took damage."), leader_stands);
  }
}

TEST_F(Rounds, EnemiesCanDefendHealAndRevive) {
  Fight fight = against({926, 932});
  teach(fight, 5, {.command = Command::kDefend});
  EXPECT_EQ(act(fight, 5), "Dark manju is defensing!");

  fight.Death_St_Reset(6);
  teach(fight, 5, casting(5));
  fight[5].now_hp = 1;
  act(fight, 5);
  EXPECT_EQ(std::pair(fight[5].now_hp, fight[6].now_hp), std::pair(1000, 0));
  teach(fight, 5, casting(11));
  act(fight, 5);
  EXPECT_EQ(std::pair(fight[5].now_hp, fight[6].now_hp), std::pair(1000, 3800));
  // Slot 7 was not filled by against, and the revival must not raise anyone there.
  EXPECT_FALSE(fight[7].standing());
}

TEST_F(Rounds, EverySpellCanBeCastByEitherSide) {
  for (const BattleSpell& spell : spell_table()) {
    for (int time = 0; time < 20; ++time) {
      // A new game each time, so that no cast starts from HP or MP spent by the one before.
      start_new_game(store);
      store.set(key::member, 2);
      Fight fight = against({937, 937});
      fight[1].now_mp = fight[1].max_mp = 99;
      EXPECT_NE(act(fight, 1, cast(spell.number, is_hostile(spell.aim) ? 5 : 2)), "");
      // A sweep may already have felled slot 6, which then has no turn to test.
      if (!fight[6].standing()) continue;
      teach(fight, 6, casting(spell.number));
      EXPECT_NE(act(fight, 6), "") << spell.number;
    }
  }
}

}  // namespace
}  // namespace tarnwick::battle
