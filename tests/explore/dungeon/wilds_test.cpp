// What dungeons and the field add to the map scene: encounters, chests, crystals, spells, boats.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "app/touch_spots.h"
#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "engine/scene.h"
#include "explore/encounters.h"
#include "explore/map_tables.h"

namespace tarnwick {
namespace {

using enum Direction;

/// No event is left at this point of the story.
constexpr int kPeace = 95;

// The fixture is itself the player, so test bodies call steps, taps and key reads as their own.
// Each test gets a fresh object and thus a new game, at a story point with no events and in
// English, which the texts compared below rely on.
class Wilds : public testing::Test, public drive::Player {
 protected:
  Wilds() {
    new_game();
    store.set(key::story_flg, kPeace);
    store.set(key::english, 1);
  }

  [[nodiscard]] bool in_battle() const { return scene_id() == SceneId::kBattle; }

  /// Walks to and fro, through walls if need be. Answers the steps until a battle, or 0.
  int steps_to_battle() {
    // The longest countdown asserted in this file is 50 steps, so 100 steps without a battle mean
    // that none is coming.
    constexpr int kTwiceTheLongest = 100;
    // This stays on after the return. A later `face` in the same test could not count on a blocked
    // tile.
    store.set(key::debugmode, true);
    for (int steps = 1; steps <= kTwiceTheLongest; ++steps) {
      // Odd steps go right and even ones left, so the leader is only ever on his start tile or one
      // to the right of it.
      step(steps % 2 ? kRight : kLeft);
      if (in_battle()) return steps;
    }
    return 0;
  }

  // Plays the battle to its end by attacking whenever that button shows. The stats go into the
  // store before the battle is entered, so that it starts with them there.
  void win_battle() {
    for (const auto stat : {key::at, key::df, key::sp, key::max_hp, key::now_hp}) {
      store.set(stat(Character::kPino), 9999);
    }
    enter(SceneId::kBattle);
    tap_until([&] {
      if (sees_button("battle_eattack.png")) push("battle_eattack.png");
      return !in_battle();
    });
  }

  /// Comes up to a tile from below and turns to it.
  void face(MapKind kind, int entry, MapPoint tile) {
    // The tile itself must block the way: the step up then only turns the leader. If it were free,
    // he would walk onto it and the check below would fail.
    enter(kind, entry, stepped(tile, kDown));
    step(kUp);
    // A failed assertion here ends only this helper. A caller that must stop too has to wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(leader(), stepped(tile, kDown));
  }

  void talk_to_the_end() {
    push("btn_ok.png");
    tap_until([&] { return can_walk(); });
  }
};

TEST(EncounterCountdown, RunsOutWithinItsBounds) {
  const Store store;
  // The fixed seed gives each run the same thousand countdowns, so reaching both exact bounds is
  // repeatable and not a matter of luck.
  base::Random random(1);
  const auto extremes = [&](int least, int map) {
    std::set<int> lengths;
    for (int visit = 0; visit < 1000; ++visit) {
      EncounterCountdown countdown(random, least);
      // Counting starts at 1 because the step that answers true ends the loop without being
      // counted in it.
      int steps = 1;
      while (!countdown.step({.map = map, .area = 1, .store = &store})) ++steps;
      lengths.insert(steps);
    }
    // The set is sorted, so its first and last elements are the shortest and longest countdown.
    return std::pair(*lengths.begin(), *lengths.rbegin());
  };
  EXPECT_EQ(extremes(EncounterCountdown::kInDungeon, 102), std::pair(20, 50));
  EXPECT_EQ(extremes(EncounterCountdown::kOnField, 401), std::pair(15, 45));
}

TEST_F(Wilds, ARandomBattleComesBackToItsTileAndFloor) {
  for (const auto& [kind, entry] : {std::pair{MapKind::kDungeon, 209}, {MapKind::kField, 553}}) {
    enter(kind, entry);
    const MapPoint start = leader();
    // The area is noted before the walk, since the battle has to bring the party back to it as
    // well as to the tile.
    const int area = store.get(key::kai);
    const int steps = steps_to_battle();
    ASSERT_GT(steps, 0);

    win_battle();
    // After 23 steps the battle began one tile to the right of the start; after 24 it began on the
    // start itself.
    EXPECT_EQ(leader(), stepped(start, kRight, steps % 2));
    EXPECT_EQ(store.get(key::kai), area);
    EXPECT_EQ(store.get(key::battle_flg), 0);
  }
  constexpr int kRiverTerrain = 1066;
  // This runs after the loop, so it speaks of the last place entered, field entry 553.
  EXPECT_EQ(store.get(key::topography), kRiverTerrain);
}

TEST_F(Wilds, NobodyIsMetInQuietOrSparePlacesOrUnderAWard) {
  for (const int entry : {400, 2016, 2100, 0, 2500, 4500}) {
    enter(MapKind::kDungeon, entry);
    // The entry is printed on failure, since the loop goes on through the remaining places.
    EXPECT_EQ(steps_to_battle(), 0) << entry;
  }
  enter(MapKind::kField, 1350);
  EXPECT_EQ(steps_to_battle(), 0);

  store.set(key::encount_cancel, 1);
  enter(MapKind::kDungeon, 200);
  EXPECT_EQ(steps_to_battle(), 0);

  // The Spirit Castle is quiet only once it has been freed.
  store.set(key::encount_cancel, 0);
  // Entry 2100 was quiet in the list above at story 95. That the same walk now meets someone also
  // shows that the debug mode used for walking does not keep battles away.
  store.set(key::story_flg, 90);
  enter(MapKind::kDungeon, 2100);
  EXPECT_GT(steps_to_battle(), 0);
}

TEST_F(Wilds, AStartOnStairsLeadsBackOnlyAfterAStepAway) {
  store.set(key::debugmode, true);
  enter(MapKind::kDungeon, 205);
  // Standing on the stairs from the start must not trigger them, however long the party waits.
  // Only leaving the tile and coming back does.
  wait(3);
  step(kUp);
  EXPECT_EQ(store.get(key::kai), 3);
  step(kDown);
  EXPECT_EQ(store.get(key::kai), 1);
  EXPECT_EQ(leader(), (MapPoint{744, 2880}));
}

TEST_F(Wilds, TheEscapeSpellLeadsOutOfAllButTheLastSpareDungeon) {
  // Each pair is an entry and the map expected after the spell. For 4500 that is 145, where the
  // party stays, yet the spell must still be used up and the player able to walk again.
  for (const auto& [entry, outside] : {std::pair{208, 401}, {416, 1}, {615, 403}, {4500, 145}}) {
    enter(MapKind::kDungeon, entry);
    store.set(key::riremito, 1);
    game().map.call(&MapHooks::rapido);
    EXPECT_EQ(store.get(key::lastmap), outside);
    EXPECT_EQ(store.get(key::riremito), 0);
    EXPECT_TRUE(wait_until([&] { return can_walk(); }, 5));
  }
}

TEST_F(Wilds, AChestStaysShutForAFullBagAndPlaysNoFanfare) {
  constexpr int kSword = 101;
  constexpr int kRareShield = 313;
  // The loop ends at the first sword that the bag refuses, which leaves it full without the test
  // knowing its size.
  while (add_to_bag(store, kSword)) {
  }
  face(MapKind::kDungeon, 2018, {456, 960});
  talk_to_the_end();
  EXPECT_TRUE(sees_picture("takara1.png"));
  EXPECT_EQ(std::ranges::count(audio.effects, "se_rare.mp3"), 0);

  // One sword out makes exactly one free place. The party still stands before the chest, so a
  // second talk is enough.
  take_from_bag(store, *bag_place_of(store, kSword));
  talk_to_the_end();
  EXPECT_TRUE(sees_picture("takara2.png"));
  EXPECT_TRUE(bag_place_of(store, kRareShield));
}

TEST_F(Wilds, TheFanfareHoldsThePlayerForNineSecondsInTownsAndDungeons) {
  const auto expect_fanfare = [&](MapKind kind, int entry, MapPoint chest) {
    face(kind, entry, chest);
    // The music is noted before the chest is opened, because the fanfare silences it and the same
    // piece has to return.
    const std::string music = audio.music;
    const engine::Seconds start = elapsed();
    push("btn_ok.png");
    EXPECT_EQ(audio.music, "");
    tap_until([&] { return can_walk(); });
    // Between 9 and 10 seconds must pass although the loop keeps tapping: taps may not cut the
    // fanfare short.
    EXPECT_NEAR(elapsed() - start, 9.5, 0.5);
    EXPECT_EQ(audio.music, music);
  };
  expect_fanfare(MapKind::kDungeon, 209, {552, 1152});
  expect_fanfare(MapKind::kTown, 200, {648, 1056});
}

TEST_F(Wilds, ACrystalHealsTheLivingAndNobodyWalksOffWhileItSpeaks) {
  using enum Character;
  store.set(key::member, 2);
  store.set(key::member_at(2), number_of(kRavin));
  // One member is barely alive and the other is dead, so one use of the crystal shows both
  // outcomes.
  store.set(key::now_hp(kPino), 1);
  store.set(key::now_hp(kRavin), 0);
  enter(MapKind::kDungeon, 205, {{744, 1248}});
  ASSERT_TRUE(wait_until([&] { return can_walk(); }, 5));
  // The arrow's place is looked up before the talk begins, while the party can walk, and then held
  // down for a second during the message.
  const engine::Vec2 arrow = *arrow_spot(scene(), kDown);
  push("btn_ok.png");
  press(arrow);
  wait(1);
  release();
  EXPECT_TRUE(sees_text("HP and MP has healed All"));
  EXPECT_EQ(leader(), (MapPoint{744, 1248}));
  EXPECT_EQ(store.get(key::now_hp(kPino)), store.get(key::max_hp(kPino)));
  EXPECT_EQ(store.get(key::now_hp(kRavin)), 0);
}

TEST_F(Wilds, GirangIsFoughtOnceAndOnlyWhereHeStands) {
  constexpr MapPoint kLair{2472, 2064};
  store.set(key::story_flg, 32);
  // From two tiles below, the step ends on the tile under the lair, looking up at it. That is the
  // stance `face` gives later, so the story value alone decides whether there is a fight.
  enter(MapKind::kDungeon, 810, stepped(kLair, kDown, 2));
  step(kUp);
  push("btn_ok.png");
  ASSERT_FALSE(in_battle());

  store.set(key::story_flg, 33);
  face(MapKind::kDungeon, 810, kLair);
  push("btn_ok.png");
  ASSERT_TRUE(in_battle());
  EXPECT_EQ(store.get(key::eno(5)), 937);

  win_battle();
  tap_until([&] { return can_walk(); });
  EXPECT_EQ(store.get(key::quest(13)), 1);
  // The same step was blocked before the fight, as `face` asserted. Now it must lead onto the
  // lair.
  step(kUp);
  EXPECT_EQ(leader(), kLair);
}

TEST_F(Wilds, EveryTalkSpotOfTheFieldShowsOnePageInBothLanguages) {
  constexpr int kSilentArea = 425;  // Pino's silence there has no words in English.
  for (const TalkTarget& spot : map_tables(MapKind::kField).talk_targets) {
    for (const int english : {0, 1}) {
      SCOPED_TRACE(spot.line.place());
      store.set(key::english, english);
      ASSERT_NO_FATAL_FAILURE(face(MapKind::kField, spot.map == 401 ? 0 : 1218, spot.position));
      push("btn_ok.png");
      wait(10);
      // The two sides are compared as truth values: text must be missing for the silent area in
      // English and present in every other case.
      EXPECT_EQ(store.get(key::text).empty(), english == 1 && spot.map == kSilentArea);
      EXPECT_TRUE(sees_text(store.get(key::text)));
      // A single tap has to end the talk. A second page would still hold the party here.
      tap(kFreeSpot);
      EXPECT_TRUE(can_walk());
    }
  }
}

TEST_F(Wilds, OnWaterThePartyIsOneVessel) {
  store.set(key::member, 2);
  store.set(key::member_at(2), 2);
  for (const auto& [entry, look] : {std::pair{500, "pc20_1.png"}, {1200, "pc22_1.png"}}) {
    // The follower's own picture must be absent on water. The entry on land at the end shows that
    // it does appear for this same party.
    enter(MapKind::kField, entry);
    EXPECT_TRUE(sees_picture(look));
    EXPECT_FALSE(sees_picture("pc2_1.png"));
  }
  enter(MapKind::kField, 6);
  EXPECT_TRUE(sees_picture("pc2_1.png"));
}

TEST_F(Wilds, OnLandAPartyOfFourWalksAsFour) {
  store.set(key::member, 4);
  for (int position = 2; position <= 4; ++position) store.set(key::member_at(position), position);
  store.set(key::debugmode, true);
  enter(MapKind::kField, 6);
  // Each follower turns where the one before him turned: the last one after four steps.
  step(kRight, 4);
  // Any of the frames 13 to 16 counts as turned, for instance pc3_14.png, so the result does not
  // depend on which one is showing when the walk stops.
  const auto seen = [&](int character) {
    return std::ranges::any_of(std::array{13, 14, 15, 16}, [&](int frame) {
      return sees_picture(fmt::format("pc{}_{}.png", character, frame));
    });
  };
  for (int character = 1; character <= 4; ++character) EXPECT_TRUE(seen(character)) << character;
}

}  // namespace
}  // namespace tarnwick
