// Prices, trades, quest rewards and jewels, without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/random.h"
#include "core/bag.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/party.h"
#include "facilities/rules/jewels.h"
#include "facilities/rules/quests.h"
#include "facilities/rules/services.h"
#include "facilities/rules/trade.h"

namespace tarnwick {
namespace {

using Items = std::vector<int>;

// Each test begins with the store of a new game and calls the rules on it directly.
class FacilityRules : public testing::Test {
 protected:
  FacilityRules() { start_new_game(store); }

  /// How many of each item the party has, in the bag or worn.
  [[nodiscard]] std::map<int, int> possessions() const {
    // Adds up by item number, because the same item may lie in the bag and be worn by several
    // members at once.
    std::map<int, int> count;
    for (const Belonging& belonging : everything()) {
      count[belonging.item] += pieces_held(store, belonging);
    }
    return count;
  }
  // The bag comes first, then what each member of the party wears. The trading test also picks its
  // sales from this list, so worn pieces are sold too.
  [[nodiscard]] std::vector<Belonging> everything() const {
    std::vector<Belonging> all = bag_belongings(store);
    for (const Character who : party(store)) {
      std::ranges::copy(Sell_Soubi_Set(store, who), std::back_inserter(all));
    }
    return all;
  }

  Store store;
};

// The price doesn't simply rise with the number of the town: 10 costs 50, but 11 costs 20 again.
TEST_F(FacilityRules, ANightCostsMoreInLaterTowns) {
  const std::map<int, int> prices = {{1, 20},  {6, 50},   {10, 50},  {11, 20}, {12, 100},
                                     {13, 20}, {17, 100}, {18, 200}, {90, 20}};
  for (const auto& [town, price] : prices) EXPECT_EQ(inn_price(town), price) << town;
}

TEST_F(FacilityRules, GoodsFollowTheStoryAndTheSubMap) {
  using enum ShopKind;
  // The arguments are town, kind of shop, story day and sub-map. Days 14 and 15 lie on both sides
  // of a change in the stock of town 1, and the last two lines differ in the sub-map alone.
  EXPECT_EQ(Item_Select(1, kTools, 14, 1).size(), 12);
  EXPECT_EQ(Item_Select(1, kTools, 15, 1).size(), 9);
  EXPECT_EQ(Item_Select(1, kTools, 47, 1), (Items{1, 11, 4, 5, 10, 9}));
  EXPECT_EQ(Item_Select(1, kArms, 46, 1), Items{});
  EXPECT_EQ(Item_Select(4, kTools, 20, 1), (Items{1, 11, 4, 10, 9}));
  EXPECT_EQ(Item_Select(4, kTools, 20, 54), (Items{2, 5, 12, 24, 25, 26}));
}

// Makes 3000 random trades and keeps its own account beside the store. After each trade,
// possessions and money must match what was there before plus the effect of that one trade.
TEST_F(FacilityRules, NoRunOfTradesLosesOrDuplicatesAnItemOrMoney) {
  // A small bag and a low limit on money make refusals and overflows frequent.
  constexpr int kSmallBag = 6;
  constexpr int kMoneyCap = 400;
  change_party(store, 2, {Character::kPino, Character::kRavin});
  store.set(key::max_item, kSmallBag);
  store.set(key::max_gold, kMoneyCap);
  const Items goods = {1, 11, 4, 101, 105, 102, 201, 202, 301};
  base::Random random(7);
  // Choices must not be empty. The element is returned as a copy, so a temporary such as
  // everything() may be passed in.
  const auto any_of = [&](const auto& choices) {
    return choices.at(random.below(static_cast<int>(choices.size())));
  };

  int trades_made = 0;
  for (int round = 0; round < 3000; ++round) {
    // Buying drains the purse, and without a refill most later rounds would be refused for lack of
    // money.
    if (round % 20 == 0) store.set(key::gold, kMoneyCap);
    std::map<int, int> expected = possessions();
    const int money = store.get(key::gold);
    // With nothing to sell the round must buy, as any_of() couldn't choose from an empty list.
    const bool selling = !expected.empty() && random.below(3) == 0;
    const Belonging offered = selling ? any_of(everything()) : Belonging{.item = any_of(goods)};
    const int item = offered.item;
    const int count = is_stackable(item) ? 1 + random.below(5) : 1;

    // Tries a sale, a purchase that is put on at once, or a purchase for the bag. Wearable goods
    // take the second way about half the time. A piece that is displaced by the new one must still
    // turn up in possessions().
    const bool made = selling ? sell(store, offered, count)
                      : equip_slot(item) && random.below(2) == 0
                          ? buy_and_wear(store, item, any_of(party(store)))
                          : buy(store, item, count);

    // A refused trade counts as zero pieces, so the checks below demand that it changed neither
    // goods nor money.
    const int pieces = made ? count : 0;
    expected[item] += selling ? -pieces : pieces;
    // Selling the last piece, or a refused purchase of something not owned, leaves an entry of 0
    // here that possessions() doesn't have, and the maps would then differ.
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    const int change = pieces * (selling ? find_item(item).sell : -find_item(item).buy);
    ASSERT_EQ(possessions(), expected) << round;
    // Money above the limit is lost: with 390 in the purse, a sale for 50 ends at 400 and not at
    // 440.
    ASSERT_EQ(store.get(key::gold), std::min(money + change, kMoneyCap)) << round;
    ASSERT_GE(store.get(key::gold), 0) << round;
    ASSERT_LE(store.get(key::pc_item_cnt), kSmallBag) << round;
    ASSERT_LE(store.get(key::stock_item(item)), store.get(key::max_stock_item)) << round;
    trades_made += made;
  }
  // Rules that refused everything would pass all checks above, so a fair share of the trades must
  // have gone through.
  EXPECT_GT(trades_made, 1000);
}

TEST_F(FacilityRules, EachKindOfQuestRewardIsPaidOnceAndOnlyWhenAchieved) {
  const int money = store.get(key::gold);
  const std::size_t places = bag_items(store).size();
  for (const int number : {1, 4, 8, 30}) {
    // Quests are numbered from 1 and the list is indexed from 0. Payment is refused before the
    // quest is achieved, made once after that, and refused the second time.
    const Quest& quest = all_quests().at(number - 1);
    EXPECT_FALSE(pay_quest(store, quest));
    store.set(key::quest(number), 1);
    EXPECT_TRUE(pay_quest(store, quest));
    EXPECT_FALSE(pay_quest(store, quest));
  }
  EXPECT_TRUE(store.get(key::abi_get(1)));
  EXPECT_EQ(store.get(key::gold), money + 300);
  EXPECT_EQ(store.get(key::kenzya), 1);
  // Just one of the four rewards is an item, so the bag must have grown by one place and no more.
  ASSERT_EQ(bag_items(store).size(), places + 1);
  EXPECT_EQ(bag_items(store).back(), 501);
}

TEST_F(FacilityRules, TheShrineNamesTheLowestRewardDueOrElseTheNextToBeEarned) {
  struct Case {
    int jewels;
    std::vector<int> taken;
    int named;
  };
  // With 5 jewels and rewards 1 and 3 taken, 2 is due and is named. With 1 jewel and 1 taken
  // nothing is due, so the next to be earned is named: 2, even though its flag is set. The last
  // case names none, written as 0.
  for (const auto& [jewels, taken, named] :
       {Case{0, {}, 1}, {5, {1, 3}, 2}, {4, {1, 2, 3}, 4}, {1, {1, 2}, 2}, {18, {8}, 0}}) {
    store.set(key::gps_point, jewels);
    // Writes the flag of each reward in each case, so nothing taken in one case lingers in the
    // next.
    for (const ShrineReward& reward : shrine_rewards()) {
      store.set(key::gps_item_get(reward.number), std::ranges::count(taken, reward.number) > 0);
    }
    const ShrineReward* reward = item_get_check(store);
    EXPECT_EQ(reward ? reward->number : 0, named) << jewels;
  }
}

TEST_F(FacilityRules, OnlyAPlaceOnEarthIsAFix) {
  // A longitude of 0 is valid, whereas a latitude of 0 counts as no fix. NAN fails every
  // comparison, so it is refused only if the check asks for values inside the range.
  EXPECT_TRUE(is_fix({-33.5, 0}));
  for (const Coordinates nowhere :
       {Coordinates{0, 144}, {91, 144}, {41, -181}, {NAN, 144}, {41, INFINITY}}) {
    EXPECT_FALSE(is_fix(nowhere)) << nowhere.latitude << " " << nowhere.longitude;
  }
}

}  // namespace
}  // namespace tarnwick
