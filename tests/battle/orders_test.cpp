/*
 * Checks how orders are given, kept from round to round, repeated and withdrawn. A case builds a
 * fight, gives orders, often lets a round pass without anyone acting, and then reads the label or
 * command left on each member.
 */
#include "arena.h"
#include "core/bag.h"
#include "core/spells.h"

namespace tarnwick::battle {
namespace {

using testing::ElementsAre;

class Orders : public Arena {
 protected:
  static std::vector<std::string> labels(const Fight& fight) {
    std::vector<std::string> all;
    for (const Slot slot : fight.fighters.party()) all.push_back(fight[slot].label);
    return all;
  }

  /// Gives the orders for one round and lets them lapse, with nobody acting.
  static void spend_round(Fight& fight, const std::vector<Order>& orders) {
    Slot member = kLeader;
    for (const Order& order : orders) give_order(fight, member++, order);
    // The assertion needs a function without a result, and on failure it leaves only this helper.
    ASSERT_FALSE(Round(fight).upkeep());
  }
};

TEST_F(Orders, EveryoneAttacksKeepsOrdersAndStandingTargetsButNoAlly) {
  Fight fight = against({1, 3, 7});
  spend_round(fight, {attack(7), attack(7), attack(6), cast(1, kLeader)});
  fight.Death_St_Reset(6);
  give_order(fight, 2, {.command = Command::kDefend});
  // Member 1 keeps its target in slot 7 and member 2 its defence. Member 3's target has fallen and
  // member 4 had aimed at an ally, so both get a standing enemy.
  order_all_to_attack(fight);
  EXPECT_THAT(labels(fight),
              ElementsAre("Attack→Kaki Fly", "Defense", "Attack→Sobakurage", "Attack→Sobakurage"));
  EXPECT_TRUE(Koudou_End_Check(fight));
}

TEST_F(Orders, RepeatFallsBackToAnAttackForWhatCannotBeRepeated) {
  add_to_bag(store, 1, 5);
  add_to_bag(store, 123);
  Fight fight = against({1, 3});
  const std::vector orders = {cast(30, 5), use(1, 2), use(123), cast(1, kLeader)};
  spend_round(fight, orders);
  repeat_orders(fight);
  const std::string hero = fight[kLeader].name;
  // The fallback picks slot 6 although slot 5 stands, so the default target is not simply the
  // lowest slot.
  EXPECT_THAT(labels(fight), ElementsAre("Fire→Sobakurage", "Attack→Hoyaoni", "Wind Rod→ALL",
                                         "Tiny Cure→" + hero));

  // Repeating has replaced two orders, so all four are given afresh before the MP and the rod are
  // taken away.
  spend_round(fight, orders);
  fight[kLeader].now_mp = 1;
  com_item_delete(store, 2);
  repeat_orders(fight);
  EXPECT_EQ(fight[kLeader].label, "Attack→Hoyaoni");
  EXPECT_EQ(fight[3].label, "Attack→Hoyaoni");
}

TEST_F(Orders, OnlyRevivalsMayAimAtTheFallen) {
  store.set(key::now_hp(Character::kDichem), 0);
  const Fight fight = against({1});
  EXPECT_THAT(target_choices(fight, 1, use(1)), ElementsAre(1, 2, 4));
  EXPECT_THAT(target_choices(fight, 1, use(14)), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(target_choices(fight, 1, cast(17)), testing::IsEmpty());
}

TEST_F(Orders, TheSpellListKeepsAPlaceForWhatIsNotLearntYet) {
  set_known_spells(store, Character::kRavin, std::array{6, 39});
  // Spell 39 stays second among five places; a 0 marks each place not learnt.
  EXPECT_THAT(Mahou_Set(against({1}), 2), ElementsAre(0, 39, 0, 0, 0));
}

TEST_F(Orders, ACooperationBindsThePartnerUntilEitherIsOrderedAgain) {
  Fight fight = against({937});
  // Either partner's new order must free the other, so both directions are tried.
  for (const auto& [ordered, freed] : {std::pair{2, 1}, {1, 2}}) {
    give_order(fight, kLeader, cast(150, 5));
    EXPECT_EQ(fight[2].order.command, Command::kPartner);
    EXPECT_EQ(act(fight, 2), "");
    give_order(fight, ordered, attack(5));
    EXPECT_EQ(fight[freed].order.command, Command::kUnset);
    EXPECT_EQ(fight[freed].label, "");
  }
  give_order(fight, kLeader, cast(151));
  // Sleep comes after the order was accepted, so the turn itself must check again, and it spends
  // no MP when it fails.
  fight[2].rounds_left(Status::kSleep) = 1;
  EXPECT_EQ(spell_refusal(fight, kLeader, 151), "今は使えません");
  EXPECT_EQ(act(fight, kLeader), "協力攻撃全体は発動できなかった");
  EXPECT_EQ(fight[kLeader].now_mp, fight[kLeader].max_mp);
}

}  // namespace
}  // namespace tarnwick::battle
