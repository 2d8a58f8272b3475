// Fights with random parties, orders and touches must end, and leave everything in range.
#include <gmock/gmock.h>

#include <set>

#include "battle/battle.h"
#include "battle/rules/encounter.h"
#include "battle/rules/orders.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/party.h"
#include "core/spells.h"
#include "core/stats.h"
#include "drive/player.h"

namespace tarnwick::battle {
namespace {

// Plays whole battles on random input and checks that each one ends with HP, MP and the bag in
// range. make_up_battle fills a Store, calling make_up_member for each story character; the first
// test then drives the Fight and Round rules directly, while the second taps through the battle
// scene with a drive::Player. The choices made here come from a base::Random seeded with the
// loop's seed, which SCOPED_TRACE prints on a failure. Adding, dropping or reordering a draw
// therefore changes what each seed plays.
void make_up_member(Store& store, base::Random& random, Character who) {
  const int level = random.between(store.get(key::lv(who)), 50);
  // Gains are applied level by level so that the stats match the level drawn: going from level 1
  // to 4 applies the gains of 2, 3 and 4.
  for (int next = store.get(key::lv(who)) + 1; next <= level; ++next) {
    apply_gains(store, who, table_gains(who, next));
  }
  store.set(key::lv(who), level);
  // One more point reaches the figure lvup_exp_check gives for this level, so even a small reward
  // touches the level-up rules.
  store.set(key::exp(who), Battle_sub::lvup_exp_check(who, level) - 1);
  set_known_spells(store, who, spell_layout(who));
  store.set(key::pc_buki(who), random.between(101, 143));
  store.set(key::pc_abi(who, 1), random.between(0, kAbilityCount));
  // Has to run after the weapon and ability are stored and before the maxima are read for the
  // current HP and MP below.
  Soubi_St_Set3(store, who);
  store.set(key::now_hp(who),
            random.chance(15) ? 0 : random.between(1, store.get(key::max_hp(who))));
  store.set(key::now_mp(who), random.between(0, store.get(key::max_mp(who))));
}

void make_up_battle(Store& store, base::Random& random) {
  start_new_game(store);
  store.set(key::english, random.below(2));
  store.set(key::member, random.between(1, kMaxPartySize));
  store.set(key::member_at(3), random.chance(50) ? 3 : 5);
  for (const Character who : kStoryCharacters) make_up_member(store, random, who);
  for (int pick = 0; pick < 12; ++pick) add_to_bag(store, random.between(1, 31), 1 + pick % 2);
  add_to_bag(store, random.one_of(std::array{102, 107, 118, 123}));
  // Whatever an earlier fight, with another party, may have left for the repeat button.
  for (int position = 1; position <= kMaxPartySize; ++position) {
    store.set(key::ktype_auto(position), random.between(-2, 7));
    store.set(key::ktaisyou_auto(position), random.between(0, 7));
    store.set(key::mahou_no_auto(position), random.one_of(spell_table()).number);
    store.set(key::dougu_no_auto(position), random.one_of(bag_items(store)));
  }
  store.set(key::event_battle, random.chance(20) ? 1 : 0);
  store.set(key::story_flg, random.one_of(story_fight_table()).story.first());
  store.set(key::lastmap, random.chance(50) ? random.between(101, 125) : random.between(401, 428));
  store.set(key::start_pos, store.get(key::lastmap) < 400 ? 200 : 1);
}

void expect_in_range(const Store& store) {
  for (const Character who : kStoryCharacters) {
    for (const auto& [now, most] :
         {std::pair{key::now_hp(who), key::max_hp(who)}, {key::now_mp(who), key::max_mp(who)}}) {
      EXPECT_GE(store.get(now), 0);
      EXPECT_LE(store.get(now), store.get(most));
    }
  }
  EXPECT_LE(store.get(key::pc_item_cnt), store.get(key::max_item));
  for (int item = 1; item <= 31; ++item) {
    EXPECT_GE(store.get(key::stock_item(item)), 0);
    EXPECT_LE(store.get(key::stock_item(item)), store.get(key::max_stock_item));
    // Stock and bag place must agree both ways: a used-up item that keeps its place fails here,
    // and so does a stocked item without one.
    EXPECT_EQ(store.get(key::stock_item(item)) > 0, bag_place_of(store, item).has_value()) << item;
  }
}

void give_random_order(Fight& fight, Slot member) {
  base::Random& random = fight.random;
  Order order{.command = Command{random.between(1, 4)},
              .spell = random.one_of(Mahou_Set(fight, member)),
              .item = random.one_of(bag_items(fight.store))};
  if (order.command == Command::kItem && item_refusal(fight, order.item)) return;
  const std::vector<Slot> targets = target_choices(fight, member, order);
  if (!targets.empty()) order.target = random.one_of(targets);
  give_order(fight, member, order);
}

TEST(RandomFights, WithRandomOrders) {
  std::set<Outcome> outcomes;
  for (std::uint64_t seed = 0; seed < 2000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Store store;
    base::Random random(seed);
    make_up_battle(store, random);
    Fight fight(store, random);
    for (int rounds = 0; fight.outcome() == Outcome::kRunning; ++rounds) {
      // Turns a fight that would go on for ever into a failure with its seed.
      ASSERT_LT(rounds, 3000);
      for (const Slot member : fight.standing_members()) {
        if (!fight[member].helpless() && random.chance(70)) give_random_order(fight, member);
      }
      random.chance(50) ? repeat_orders(fight) : order_all_to_attack(fight);
      ASSERT_TRUE(Koudou_End_Check(fight));
      // The conditions run left to right, so an escape is tried only when allowed and then in
      // about 3 of 100 rounds; a failed one falls through to the round.
      if (fight.may_flee() && random.chance(3) && fight.try_to_flee()) break;
      Round round(fight);
      while (!round.Next_Koudou().empty()) {
      }
      if (fight.outcome() == Outcome::kRunning) std::ignore = round.upkeep();
    }
    outcomes.insert(fight.outcome());
    expect_in_range(store);
  }
  // The set holds each outcome once, in enum order, so the random parties must be varied enough to
  // win, lose and flee at least once across the seeds.
  EXPECT_THAT(outcomes, testing::ElementsAre(Outcome::kWon, Outcome::kLost, Outcome::kFled));
}

/// --gtest_repeat with --gtest_shuffle tries other seeds.
TEST(RandomFights, WithRandomTouches) {
  // With shuffling, each random seed takes its own block of 1000: 42 gives 42000 to 42999. Without
  // it the seeds are 0 to 999.
  const auto first = static_cast<std::uint64_t>(
      GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() * 1000 : 0);
  drive::Player player(first);
  for (std::uint64_t seed = first; seed < first + 1000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    base::Random random(seed);
    make_up_battle(player.store, random);
    player.enter(SceneId::kBattle);
    for (int touches = 0; player.scene_id() == SceneId::kBattle; ++touches) {
      ASSERT_LT(touches, 100'000);
      const std::vector<engine::Button*> buttons = player.buttons();
      // With no buttons on screen the tap lands on a random point, as it also does in about 30 of
      // 100 cases otherwise.
      player.tap(!buttons.empty() && random.chance(70)
                     ? random.one_of(buttons)->screen_box().centre()
                     : engine::Vec2{random.below(720), random.below(1280)});
    }
    expect_in_range(player.store);
  }
}

}  // namespace
}  // namespace tarnwick::battle
