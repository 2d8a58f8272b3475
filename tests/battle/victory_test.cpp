/*
 * Checks what a won fight hands out: experience, money, level-up pages and drops. Each test sets
 * up the store, builds a Fight and puts a Victory on it, then compares its messages with what
 * reached the store.
 */
#include "battle/rules/victory.h"

#include "arena.h"

namespace tarnwick::battle {
namespace {

using enum Character;
using testing::HasSubstr;
using testing::StartsWith;
using Victories = Arena;

TEST_F(Victories, TheFallenTakeAShareAndLendTheirBonusesButGainNothing) {
  // Dichem is down before the fight is built yet holds an ability, so the sums show whether the
  // fallen still lend theirs.
  store.set(key::now_hp(kDichem), 0);
  store.set(key::pc_abi(kDichem, 1), 25);
  store.set(key::pc_abi(kPino, 1), 19);
  for (const Character who : {kPino, kRavin}) store.set(key::pc_abi(who, 2), 15);
  Fight fight = against({901, 902, 903});  // 60 experience and 40 money.
  EXPECT_EQ(Victory(fight).reward_message(),
            "Enemy defeated!\nGained 27 experience!\nGained 48 Money!");
  EXPECT_EQ(store.get(key::exp(kPino)), 27);
  EXPECT_EQ(store.get(key::exp(kDichem)), 85);
  // The 48 just won comes on top of the 50 already held.
  EXPECT_EQ(store.get(key::gold), 98);
}

TEST_F(Victories, EachLevelIsToldInTurnAndHealsNobody) {
  store.set(key::exp(kMilon), 200);
  Fight fight = against({1});
  Victory victory(fight);
  // Each call hands out one page and an empty result ends the list; 200 experience is enough for
  // two levels.
  std::vector<std::string> pages;
  while (const auto page = victory.Lvup_Check()) pages.push_back(page->message);
  EXPECT_THAT(pages, testing::ElementsAre(HasSubstr("level raised to 4!"), StartsWith("HP"),
                                          StartsWith("Strength"), HasSubstr("learned Defensys!"),
                                          HasSubstr("level raised to 5!"), StartsWith("HP"),
                                          StartsWith("Strength")));
  EXPECT_EQ(store.get(key::lv(kMilon)), 5);
  EXPECT_GT(store.get(key::max_hp(kMilon)), 31);
  EXPECT_EQ(fight[4].max_hp, store.get(key::max_hp(kMilon)));
  EXPECT_EQ(store.get(key::now_hp(kMilon)), 31);
}

TEST_F(Victories, AQuestItemDropsOnceAndNeverInASetBattle) {
  Fight fight = against({3});
  const auto drops = [&] {
    int count = 0;
    for (int time = 0; time < 200; ++time) count += Victory(fight).claim_drop() == 701 ? 1 : 0;
    return count;
  };
  EXPECT_EQ(drops(), 0);
  store.set(key::takara_battle, 0);
  // The first drop sets quest(3) to 1, which keeps the other tries from dropping it again.
  EXPECT_EQ(drops(), 1);
  EXPECT_EQ(store.get(key::quest(3)), 1);
}

}  // namespace
}  // namespace tarnwick::battle
