#include "core/growth.h"

#include <gmock/gmock.h>

#include "core/keys.h"
#include "core/new_game.h"
#include "core/spells.h"

namespace tarnwick {
namespace {

using enum Character;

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

TEST(Growth, EveryoneJoinsWithExperienceThatFitsTheirLevel) {
  Store store;
  start_new_game(store);
  for (const Character who : {kRavin, kDichem, kMilon, kKaito}) {
    EXPECT_EQ(Battle_sub::lvup_exp_check(who, store.get(key::lv(who)) - 1),
              store.get(key::exp(who)));
  }
  EXPECT_EQ(Battle_sub::lvup_exp_check(kDichem, 39), 611500);  // He comes back at level 40.
}

TEST(Growth, LevelsStopAtTheLastAndSpellsAreLearntOnce) {
  Store store;
  start_new_game(store);
  store.set(key::exp(kPino), 9'000'000);
  EXPECT_TRUE(level_is_due(store, kPino));
  store.set(key::lv(kPino), kMaxLevel);
  EXPECT_FALSE(level_is_due(store, kPino));

  for (const int spell : {37, 30, 37}) Battle_sub::MahouCheck(store, kPino, spell);
  EXPECT_THAT(known_spells(store, kPino), testing::ElementsAre(30, 37));
}

}  // namespace
}  // namespace tarnwick
