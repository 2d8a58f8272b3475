/*
 * Checks which enemies, party and background a fight gets from the map, floor, terrain and story
 * values in the store. Each case writes those keys first and then builds a Fight, which reads them
 * as it is made. Some cases go on to Battle_Retuen, which gives the way back and clears battle_flg
 * for the next fight.
 */
#include "battle/rules/encounter.h"

#include <set>

#include "arena.h"
#include "battle/rules/enemies.h"

namespace tarnwick::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Encounter : public Arena {
 protected:
  /// Every line-up that a map gives, as its names from left to right.
  std::set<std::string> line_ups(int map, int sub_map) {
    store.set(key::lastmap, map);
    store.set(key::kai, sub_map);
    std::set<std::string> seen;
    // With ten equally likely line-ups, the chance that 200 draws miss one is about 10 * 0.9^200,
    // below one in a hundred million. The fixture's fixed seed makes the result repeatable
    // besides.
    for (int draw = 0; draw < 200; ++draw) {
      const Fight fight(store, random);
      std::string names;
      // Nothing here sets enemy_cnt, so it is the count that the new Fight stored. The walk goes
      // by place on the screen, not by slot, because the letters do too.
      for (const Slot slot : left_to_right(store.get(key::enemy_cnt))) {
        names += fight[slot].name + ";";
      }
      seen.insert(names);
    }
    return seen;
  }
};

TEST_F(Encounter, RepeatedSpeciesAreLetteredFromLeftToRight) {
  // Equal names get A, B, C; a species that stands alone, such as High Deer below, gets no letter.
  const auto forest = line_ups(102, 1);
  EXPECT_EQ(forest.size(), 10U);
  EXPECT_THAT(forest, Contains("Hoyaoni;Sypana PrettyA;Sypana PrettyB;"));
  EXPECT_THAT(forest, Contains("SerishshiA;SerishshiB;SerishshiC;"));
  EXPECT_THAT(forest, Contains("Sasa ItachiA;Sasa ItachiB;"));
  EXPECT_THAT(line_ups(111, 1), Contains("Suzu PhantomA;Suzu PhantomB;High Deer;"));
}

TEST_F(Encounter, SubMapsHaveTheirOwnListsAndOtherMapsAFallback) {
  EXPECT_THAT(line_ups(412, 3), Contains("Fichi;"));
  EXPECT_THAT(line_ups(412, 2), Contains("Kawabirakito;"));
  EXPECT_EQ(line_ups(145, 1).size(), 10U);
}

TEST_F(Encounter, AStoryStageWithoutAFightOfItsOwnGetsTheFallback) {
  store.set(key::story_flg, 50);
  store.set(key::event_battle, 1);
  const Fight fight(store, random);
  EXPECT_THAT(fight.fighters.enemies(), ElementsAre(5, 6, 7));
  EXPECT_EQ(fight[kFirstEnemy].name, "Sobakurage");
  const WayBack way = Battle_Retuen(store);
  EXPECT_EQ(way.scene, MapKind::kDungeon);
  EXPECT_EQ(way.entry, 0);
}

TEST_F(Encounter, TheOpeningFightsBringTheirOwnPartiesInTurn) {
  store.set(key::member, 1);
  store.set(key::story_flg, 3);
  std::vector<std::string> seen;
  // Nothing in this loop moves story_flg, so the step from one opening to the next comes from the
  // fight or from Battle_Retuen.
  for (int opening = 0; opening < 4; ++opening) {
    store.set(key::event_battle, 1);
    store.set(key::battle_flg, 1);
    const Fight fight(store, random);
    std::string cast;
    for (const Slot slot : fight.fighters.party()) {
      // Party numbers in slot order, then the first enemy: "134 v 1" is characters 1, 3 and 4
      // against enemy 1.
      cast += std::to_string(number_of(fight[slot].character));
    }
    seen.push_back(cast + " v " + std::to_string(fight[kFirstEnemy].species->number));
    EXPECT_EQ(Battle_Retuen(store).entry, 152);
    EXPECT_EQ(store.get(key::battle_flg), 0);
  }
  EXPECT_THAT(seen, ElementsAre("134 v 1", "1 v 1", "12 v 4", "1234 v 901"));
}

TEST_F(Encounter, AFallenPartyGetsUpForAStoryFightAndLosesAnyOther) {
  store.set(key::member, 1);
  // The only member has fallen, so the party has nobody standing.
  store.set(key::now_hp(Character::kPino), 0);
  EXPECT_EQ(Fight(store, random).outcome(), Outcome::kLost);

  store.set(key::event_battle, 1);
  const Fight story(store, random);
  EXPECT_EQ(story.outcome(), Outcome::kRunning);
  // The leader is raised with 1 HP, just enough to stand.
  EXPECT_EQ(story[kLeader].now_hp, 1);
  EXPECT_FALSE(Koudou_End_Check(story));
}

TEST_F(Encounter, ASetBattleKeepsItsEnemiesAndSkipsUnknownOnes) {
  store.set(key::event_battle, 1);
  // Enemy 500 is not in the table, so of the two asked for only the first slot is filled.
  const Fight fight = against({937, 500});
  EXPECT_THAT(fight.fighters.enemies(), ElementsAre(kFirstEnemy));
  EXPECT_EQ(fight[kFirstEnemy].name, "Girang");
  EXPECT_FALSE(fight.may_flee());
}

TEST_F(Encounter, TheBackgroundFollowsMapFloorAndTerrain) {
  // The same terrain gives different areas on maps 401 and 3, and map 108 changes at floors 10 and
  // 11. A failure message names only the map, so tell its floors apart by the expected file.
  for (const auto& [map, floor, terrain, area] : std::vector<std::array<int, 4>>{{401, 1, 1065, 4},
                                                                                 {401, 1, 7, 1},
                                                                                 {3, 1, 1065, 6},
                                                                                 {108, 9, 0, 2},
                                                                                 {108, 10, 0, 1},
                                                                                 {108, 11, 0, 5},
                                                                                 {114, 8, 0, 1},
                                                                                 {117, 1, 0, 2},
                                                                                 {117, 2, 0, 5},
                                                                                 {121, 2, 0, 8}}) {
    store.set(key::lastmap, map);
    store.set(key::kai, floor);
    store.set(key::topography, terrain);
    EXPECT_EQ(Battle_Area_Select(store), fmt::format("battle_area{}.jpg", area)) << map;
  }
}

}  // namespace
}  // namespace tarnwick::battle
