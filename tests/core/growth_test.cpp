/*
 * Checks the growth tables, the experience curves and the code that applies them against fixed
 * numbers. Table gains are summed over a span of levels, while StUp, which adds chance, is drawn
 * repeatedly to see its spread. The curves are pinned at chosen levels, then tied to the new-game
 * values and the level cap. Stat arrays keep the order hp, mp, at, df, sp.
 */
#include "core/growth.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/keys.h"
#include "core/new_game.h"
#include "core/spells.h"

namespace tarnwick {
namespace {

using enum Character;

// Both ends are included, so equal ends give the gains of one level and a start past the end gives
// zeros. No luck is added here.
std::array<int, 5> gained(Character who, int from, int to) {
  std::array<int, 5> sum{};
  for (int level = from; level <= to; ++level) {
    const Gains gains = table_gains(who, level);
    sum = {sum[0] + gains.hp, sum[1] + gains.mp, sum[2] + gains.at, sum[3] + gains.df,
           sum[4] + gains.sp};
  }
  return sum;
}

TEST(Growth, GainsAddUpToEachCharactersFullGrowth) {
  EXPECT_THAT(gained(kPino, 2, 99), testing::ElementsAre(414, 596, 155, 224, 277));
  EXPECT_THAT(gained(kRavin, 2, 99), testing::ElementsAre(522, 307, 419, 320, 233));
  EXPECT_THAT(gained(kDichem, 2, 99), testing::ElementsAre(589, 430, 373, 369, 235));
  EXPECT_THAT(gained(kMilon, 2, 99), testing::ElementsAre(461, 439, 302, 236, 318));
  EXPECT_THAT(gained(kKaito, 2, 99), testing::ElementsAre(426, 328, 280, 261, 213));
}

TEST(Growth, TuningKeepsTheLandmarkGains) {
  const struct {
    Character who;
    int level;
    std::array<int, 5> gains;
  } landmarks[] = {
      {kPino, 2, {6, 6, 4, 4, 2}},     {kPino, 10, {3, 12, 1, 2, 3}},
      {kPino, 30, {5, 7, 0, 4, 4}},    {kRavin, 2, {5, 2, 4, 4, 2}},
      {kRavin, 30, {12, 4, 5, 5, 1}},  {kDichem, 2, {7, 4, 3, 4, 3}},
      {kDichem, 30, {12, 5, 5, 5, 2}}, {kMilon, 2, {3, 2, 3, 2, 4}},
      {kMilon, 30, {10, 10, 5, 4, 5}}, {kKaito, 21, {5, 6, 5, 3, 2}},
      {kKaito, 50, {3, 2, 2, 2, 2}},
  };
  for (const auto& [who, level, gains] : landmarks) {
    EXPECT_EQ(gained(who, level, level), gains) << number_of(who) << " at " << level;
  }
  for (const Character who : kStoryCharacters) {
    EXPECT_THAT(gained(who, kMaxLevel, kMaxLevel), testing::Each(14));
  }
}

TEST(Growth, DichemComesBackAsStrongAsIfHeHadStayed) {
  constexpr std::array kAtLevel3{40, 24, 27, 14, 11};
  constexpr std::array kAtLevel40{415, 266, 207, 190, 108};
  // Half a point a level is expected over the 37 levels from 4 to 40, which makes 18.5. For hp the
  // check is 40 + gains + 18.5 against 415, give or take 10.
  constexpr double kMeanLuck = (40 - 3) / 2.0;
  const std::array<int, 5> gains = gained(kDichem, 4, 40);
  for (std::size_t stat = 0; stat < gains.size(); ++stat) {
    EXPECT_NEAR(kAtLevel3[stat] + gains[stat] + kMeanLuck, kAtLevel40[stat], 10) << stat;
  }
}

TEST(Growth, TuningKeepsTheShapeOfTheExperienceCurves) {
  using Battle_sub::lvup_exp_check;
  const std::map<int, std::array<int, 5>> landmarks = {
      {1, {16, 15, 30, 12, 20}},
      {2, {44, 40, 85, 38, 60}},
      {3, {106, 92, 175, 77, 140}},
      {4, {190, 166, 300, 135, 260}},
      {5, {340, 280, 500, 225, 440}},
      {10, {3000, 2450, 4360, 1930, 4000}},
      {20, {45600, 43300, 48450, 40150, 64665}},
      {28, {151500, 158500, 151500, 151500, 221500}},
      {29, {173500, 175500, 173500, 173500, 253500}},
      {31, {225000, 239000, 225000, 225000, 330000}},
      {40, {690500, 750000, 690500, 690500, 1020000}},
      {44, {1119850, 1140000, 1119850, 1119850, 1600000}},
      {99, {6401050, 6421200, 6401050, 6401050, 8080000}},
  };
  for (const Character who : kStoryCharacters) {
    SCOPED_TRACE(number_of(who));
    for (const auto& [level, row] : landmarks) {
      // Columns follow the character numbers, which start at 1.
      EXPECT_EQ(lvup_exp_check(who, level), row.at(number_of(who) - 1U)) << level;
    }
    // From level 44 every level takes the same; from 28 three of the curves are one.
    for (int level = 45; level < kMaxLevel; ++level) {
      // The landmarks fit these steps: 1,119,850 at level 44 plus 54 steps of 97,800 is 6,401,050,
      // the sum for level 98 and for 99 alike. The last step is flat, so the loop ends before
      // kMaxLevel.
      EXPECT_EQ(lvup_exp_check(who, level) - lvup_exp_check(who, level - 1),
                who == kKaito ? 120'000 : 97'800);
    }
    if (who != kDichem && who != kMilon) continue;
    for (int level = 28; level <= kMaxLevel; ++level) {
      EXPECT_EQ(lvup_exp_check(who, level), lvup_exp_check(kPino, level)) << level;
    }
  }
  EXPECT_EQ(lvup_exp_check(kPino, 6), 540);
}

TEST(Growth, ALevelHandsOverItsGainsWithAtMostOneLuckyPointEach) {
  Store store;
  base::Random random(1);
  std::set<int> defences;
  std::set<int> speeds;
  // The table gives Pino 4 df and 2 sp at level 2, so a lucky point makes 5 and 3. The sets drop
  // repeats, and a third value would fail the match.
  for (int draw = 0; draw < 50; ++draw) {
    Battle_sub::StUp(store, kPino, 2, random);
    defences.insert(store.get(key::stup_df));
    speeds.insert(announced_gains(store).sp);
  }
  EXPECT_THAT(defences, testing::ElementsAre(4, 5));
  EXPECT_THAT(speeds, testing::ElementsAre(2, 3));
}

TEST(Growth, EveryoneJoinsWithExperienceThatFitsTheirLevel) {
  Store store;
  start_new_game(store);
  for (const Character who : {kRavin, kDichem, kMilon, kKaito}) {
    // A level is left at the sum that lvup_exp_check gives for it, so whoever joins at level n
    // holds the threshold of n - 1.
    EXPECT_EQ(Battle_sub::lvup_exp_check(who, store.get(key::lv(who)) - 1),
              store.get(key::exp(who)));
  }
  EXPECT_EQ(Battle_sub::lvup_exp_check(kDichem, 39), 611500);  // He comes back at level 40.
}

TEST(Growth, LevelsStopAtTheLastAndSpellsAreLearntOnce) {
  Store store;
  start_new_game(store);
  // This is past the end of Pino's curve, so the second answer can turn false only through the
  // level cap.
  store.set(key::exp(kPino), 9'000'000);
  EXPECT_TRUE(level_is_due(store, kPino));
  store.set(key::lv(kPino), kMaxLevel);
  EXPECT_FALSE(level_is_due(store, kPino));

  // Spell 37 is taught twice and must be listed once. The order is fixed too: 30 comes before 37
  // although 37 was learnt first.
  for (const int spell : {37, 30, 37}) Battle_sub::MahouCheck(store, kPino, spell);
  EXPECT_THAT(known_spells(store, kPino), testing::ElementsAre(30, 37));
}

}  // namespace
}  // namespace tarnwick
