// The limits within which the enemy table may be tuned.
#include "battle/rules/enemies.h"

#include <gmock/gmock.h>

#include <map>

namespace tarnwick::battle {
namespace {

constexpr int kLastRoamer = 133;

/// HP, attack, defence, speed, experience and money; the affinities to fire, thunder and wind; the
/// resistances to death, illusion, sleep, seal, defence down and speed down.
using Values = std::array<int, 15>;

Values values_of(const Enemy& enemy) {
  using enum Affliction;
  const auto to = [&](Element element) { return static_cast<int>(enemy.affinities.at(element)); };
  const auto against = [&](Affliction what) {
    return static_cast<int>(enemy.resistances.at(what));
  };
  return {enemy.hp,           enemy.at,
          enemy.df,           enemy.sp,
          enemy.exp,          enemy.gold,
          to(Element::kFire), to(Element::kThunder),
          to(Element::kWind), against(kDeath),
          against(kIllusion), against(kSleep),
          against(kSeal),     against(kDefenceDown),
          against(kSpeedDown)};
}

TEST(Enemies, RoamersKeepToTheirRangesAndRiseWithTheirNumbers) {
  const struct {
    const char* what;
    int Enemy::*value;
    int least, most;
  } limits[] = {{"hp", &Enemy::hp, 3, 440},
                {"attack", &Enemy::at, 6, 210},
                {"exp", &Enemy::exp, 4, 9675},
                {"gold", &Enemy::gold, 4, 1400}};
  constexpr int kBand = 34;
  for (const auto& [what, value, least, most] : limits) {
    std::map<int, int> sum_by_band;
    for (int number = 1; number <= kLastRoamer; ++number) {
      const Enemy* enemy = find_enemy(number);
      ASSERT_NE(enemy, nullptr) << number;
      EXPECT_THAT(enemy->*value, testing::AllOf(testing::Ge(least), testing::Le(most)))
          << what << " of enemy " << number;
      // Counted from the top, so that the short band is the weakest.
      sum_by_band[(kLastRoamer - number) / kBand] += enemy->*value;
    }
    for (int band = 1; sum_by_band.contains(band); ++band) {
      EXPECT_LT(sum_by_band[band], sum_by_band[band - 1]) << what;
    }
  }
}

TEST(Enemies, IceSwordArtsAbsorbAndConfusionWorkAlikeOnAll) {
  for (const Enemy& enemy : enemy_table()) {
    SCOPED_TRACE(enemy.number);
    EXPECT_EQ(enemy.affinities.at(Element::kIce), Affinity::kNormal);
    EXPECT_EQ(enemy.affinities.at(Element::kSword), Affinity::kNormal);
    EXPECT_EQ(enemy.resistances.at(Affliction::kAbsorb), Resistance::kUsual);
    EXPECT_EQ(enemy.resistances.at(Affliction::kConfusion), Resistance::kUsual);
  }
}

TEST(Enemies, TuningKeepsTheLandmarks) {
  const std::map<int, Values> landmarks = {
      {1, {4, 6, 3, 4, 4, 4, 1, 0, 0, 0, 0, 0, 3, 1, 1}},
      {3, {6, 8, 6, 5, 7, 4, 1, 0, 0, 0, 0, 1, 3, 1, 1}},
      {12, {17, 14, 10, 50, 36, 30, 1, 1, 2, 0, 3, 0, 0, 1, 1}},
      {35, {42, 15, 38, 999, 118, 350, 2, 1, 2, 0, 0, 0, 0, 0, 1}},
      {45, {3, 40, 999, 120, 387, 180, 3, 0, 3, 3, 3, 3, 3, 3, 3}},
      {54, {20, 23, 450, 999, 384, 100, 1, 1, 0, 0, 0, 3, 1, 3, 1}},
      {71, {6, 55, 999, 150, 968, 300, 3, 0, 3, 0, 3, 3, 3, 3, 3}},
      {80, {380, 30, 0, 0, 1398, 120, 1, 0, 0, 0, 0, 2, 1, 0, 1}},
      {100, {50, 57, 100, 70, 1554, 1000, 0, 1, 1, 0, 3, 0, 0, 0, 1}},
      {111, {210, 145, 50, 60, 968, 1200, 0, 0, 0, 0, 0, 0, 3, 0, 1}},
      {128, {150, 160, 999, 120, 6510, 1400, 1, 0, 0, 3, 0, 2, 3, 1, 1}},
      {133, {440, 200, 200, 100, 9675, 300, 2, 1, 0, 3, 0, 2, 3, 0, 1}},
  };
  for (const auto& [number, values] : landmarks) {
    EXPECT_EQ(values_of(*find_enemy(number)), values) << number;
  }
}

TEST(Enemies, TuningLeavesTheStorysEnemiesAlone) {
  Values totals{};
  for (const Enemy& enemy : enemy_table()) {
    if (enemy.number <= kLastRoamer) continue;
    std::ranges::transform(totals, values_of(enemy), totals.begin(), std::plus{});
  }
  EXPECT_EQ(totals,
            (Values{46853, 4928, 2528, 1874, 87390, 29575, 19, 7, 7, 84, 31, 57, 71, 2, 0}));
}

}  // namespace
}  // namespace tarnwick::battle
