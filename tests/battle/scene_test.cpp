/*
 * Plays battles through the real scene by pushing its buttons by picture name and reading the
 * texts on screen. The fixture is itself a drive::Player, so tests write the store, enter the
 * battle scene and tap without any go-between. Keys that shape a fight, such as the story flag,
 * the party size and the place to return to, are set before the scene is entered. After the taps,
 * the tests look at the battle's phase, the scene that follows and what was written back to the
 * store.
 */
#include <gmock/gmock.h>

#include "battle/battle.h"
#include "core/bag.h"
#include "core/keys.h"
#include "core/stats.h"
#include "drive/player.h"
#include "explore/map_tables.h"
#include "support/layout.h"

namespace tarnwick::battle {
namespace {

// A tap here is meant to hit no button or fighter, only to move a message on.
constexpr engine::Vec2 kFreeSpot{20, 1250};

class BattleScene : public testing::Test, protected drive::Player {
 protected:
  BattleScene() {
    new_game();
    // The expectations compare English texts.
    store.set(key::english, 1);
  }

  [[nodiscard]] bool fighting() const { return scene_id() == SceneId::kBattle; }
  [[nodiscard]] Phase phase() { return scene_as<Battle>().phase(); }

  void strengthen_everyone() {
    for (const Character who : kStoryCharacters) {
      for (const auto& stat : {key::pw(who), key::old_hp(who), key::old_sp(who), key::mi(who)}) {
        store.set(stat, 2000);
      }
      // The order matters: the raised stats are written first, then the derived ones are worked
      // out, and only then is max_hp read to fill up the HP.
      Soubi_St_Set3(store, who);
      store.set(key::now_hp(who), store.get(key::max_hp(who)));
    }
  }

  /// Attacks until the battle is left.
  void fight_it_out() {
    tap_until([this] {
      // fighting() has to be asked first, because phase() treats the current scene as a Battle and
      // the last tap may already have left it.
      if (fighting() && phase() == Phase::kChooseMember) push("battle_eattack.png");
      return !fighting();
    });
  }

  /// As the field does when a random encounter starts.
  void meet_on_the_field() {
    store.set(key::lastmap, 401);
    store.set(key::start_pos, 1);
    store.set(key::battle_flg, 1);
    store.set(key::bposx, 3096);
    store.set(key::bposy, 2304);
    store.set(key::bmove, frame::kDown);
    enter(SceneId::kBattle);
  }
};

TEST_F(BattleScene, EveryStoryBattleIsWonByTapsAndLeadsToItsEntry) {
  const std::vector<std::pair<int, int>> fights = {
      {3, 152},   {3, 152},   {3, 152},   {3, 152},   {9, 315},   {13, 418},
      {25, 617},  {37, 1016}, {41, 1210}, {42, 1134}, {60, 1417}, {69, 1711},
      {75, 1903}, {83, 2009}, {90, 2132}, {93, 2263}, {96, 2429}};
  store.set(key::member, kMaxPartySize);
  for (const auto& [story, entry] : fights) {
    SCOPED_TRACE(story);
    // Repeated before each fight, so that HP lost in one battle does not carry over into the next.
    strengthen_everyone();
    store.set(key::story_flg, story);
    store.set(key::event_battle, 1);
    store.set(key::battle_flg, 0);
    enter(SceneId::kBattle);
    fight_it_out();
    const MapKind kind = story == 3 ? MapKind::kTown : MapKind::kDungeon;
    EXPECT_EQ(scene_id(), scene_of(kind));
    const MapEntry* way_in = map_tables(kind).find_entry(entry);
    ASSERT_NE(way_in, nullptr);
    EXPECT_EQ(store.get(key::lastmap), way_in->map);
    EXPECT_EQ(store.get(key::kai), way_in->area);
    EXPECT_EQ(store.get(key::event_battle), 0);
  }
  // Story 3 stands in the list four times, and the flag must have reached 4 when those fights are
  // won.
  EXPECT_EQ(store.get(key::mapflg(3)), 4);
}

TEST_F(BattleScene, AnEscapeLeadsBackWithoutRewardsOrElseCostsTheRound) {
  strengthen_everyone();
  int escapes = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    meet_on_the_field();
    push("battle_run.png");
    // The same sentence opens both cases; only the tap after it shows whether the escape worked.
    EXPECT_TRUE(sees_text("has escaped!"));
    tap(kFreeSpot);
    if (!fighting()) {
      ++escapes;
      EXPECT_EQ(scene_id(), SceneId::kField);
      EXPECT_EQ(leader(), (MapPoint{3096, 2304}));
      continue;
    }
    EXPECT_TRUE(sees_text("couldn't escape."));
    tap_until([this] { return phase() == Phase::kChooseMember; });
    // A failed escape costs the party its blows for the round, so all the enemies must still
    // stand.
    EXPECT_EQ(std::ssize(scene_as<Battle>().fight().standing_enemies()), store.get(key::enemy_cnt));
  }
  // Neither outcome may be certain: 0 or 12 escapes in 12 attempts would leave one branch above
  // untested.
  EXPECT_THAT(escapes, testing::AllOf(testing::Gt(0), testing::Lt(12)));
  EXPECT_EQ(store.get(key::exp(Character::kPino)), 0);
}

TEST_F(BattleScene, AParalysedHeroCanStartTheRoundAfterARefusedEscapeAndASealedOneIsTold) {
  strengthen_everyone();
  store.set(key::event_battle, 1);
  store.set(key::story_flg, 96);
  enter(SceneId::kBattle);
  // The scene hands out its fight as const, and the ailments have to be set in the very fight it
  // is running. The reference holds only while this battle scene is in place.
  Fighter& hero = const_cast<Fight&>(scene_as<Battle>().fight())[kLeader];

  hero.rounds_left(Status::kSeal) = 1;
  push("battle_waku.png");
  push("battle_com_magic.png");
  EXPECT_TRUE(sees_text("magic has been sealed!"));
  EXPECT_EQ(phase(), Phase::kChooseAction);
  push("battle_modoru.png");

  hero.rounds_left(Status::kParalysis) = 2;
  // The ailment and the order that goes with it are set together, since no upkeep has run to
  // replace the order.
  hero.order.command = Command::kParalysed;
  push("battle_run.png");
  push("battle_waku.png");
  // Neither the run button nor the hero's own plate may have moved the phase on.
  EXPECT_EQ(phase(), Phase::kChooseMember);
  push("battle_eattack.png");
  EXPECT_TRUE(sees_text("is paralyzed!"));
}

TEST_F(BattleScene, ATapOnAFighterDoesNotHurryARound) {
  store.set(key::battle_speed, 0);
  store.set(key::at_wait, 0.8F);
  store.set(key::sp(Character::kPino), 999);
  meet_on_the_field();
  push("battle_waku.png");
  push("battle_com_df.png");
  // Shorter than the 0.8 of at_wait, so if the message is gone after the next two taps, a tap has
  // hurried it. The speed of 999 is there to give the hero the first turn.
  wait(0.5);
  for (const Slot slot : {kLeader, kFirstEnemy}) tap(scene_as<Battle>().position_of(slot));
  EXPECT_TRUE(sees_text("is defensing!"));
  tap(kFreeSpot);
  EXPECT_FALSE(sees_text("is defensing!"));
}

TEST_F(BattleScene, OrdersLeftUndoneAreClearedWhenTheFightIsDecided) {
  strengthen_everyone();
  store.set(key::member, kMaxPartySize);
  meet_on_the_field();
  push("battle_eattack.png");
  EXPECT_TRUE(sees_text("Attack→"));
  tap_until([this] { return phase() == Phase::kEnding; });
  // Members whose turn did not come still hold an attack order, and its label has to go as well.
  EXPECT_FALSE(sees_text("Attack→"));
}

TEST_F(BattleScene, JinglesHoldOffTapsUnlessTheVictorySoundIsOff) {
  strengthen_everyone();
  store.set(key::exp(Character::kPino), 15);
  store.set(key::battle_end_se, 1);
  meet_on_the_field();
  tap_until([this] {
    if (phase() == Phase::kChooseMember) push("battle_repeat.png");
    return phase() == Phase::kEnding;
  });
  tap(kFreeSpot);
  ASSERT_TRUE(sees_text("level raised to 2!"));
  // The level-up page ignores a tap after 4 seconds and takes one after 5, so its jingle must end
  // between the two. The victory page before it gave way to the first tap.
  wait(4);
  tap(kFreeSpot);
  EXPECT_TRUE(sees_text("level raised to 2!"));
  wait(1);
  tap(kFreeSpot);
  EXPECT_TRUE(sees_text("HP increased"));
}

// A picture's size is its hit box: a wider plate or a moved button can make two collide.
TEST_F(BattleScene, NoTwoButtonsOfAnOrderOverlapOrLeaveTheScreen) {
  store.set(key::member, kMaxPartySize);
  add_to_bag(store, 1, 3);
  for (const int english : {1, 0}) {
    store.set(key::english, english);
    meet_on_the_field();
    // The pushes form one walk in this order: each button has to be on the layout that the push
    // before it left.
    for (const char* way :
         {"battle_waku.png", "battle_com_magic.png", "battle_modoru.png", "battle_com_item.png",
          "battle_modoru.png", "battle_com_at.png", "battle_speed_push.png", "battle_speed.png"}) {
      push(way);
      // The enemies stand where their formation puts them, and the one in front takes the tap.
      std::vector<std::string> faults = tarnwick::layout_faults(*this);
      std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("enemy"); });
      EXPECT_THAT(faults, testing::IsEmpty()) << "after " << way << " " << english;
    }
  }
}

}  // namespace
}  // namespace tarnwick::battle
