// The field menu's rules, on a bare store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/bag.h"
#include "core/items.h"
#include "core/new_game.h"
#include "core/party.h"
#include "core/spells.h"
#include "menu/rules/field_magic.h"
#include "menu/rules/outfit.h"
#include "menu/rules/progress.h"
#include "menu/rules/warps.h"

namespace tarnwick::menu {
namespace {

using enum Character;
using Items = std::vector<int>;

constexpr OutfitSlot kWeapon(EquipSlot::kWeapon);

class MenuRules : public testing::Test {
 protected:
  // English is chosen because tests compare messages word for word. The bag is emptied so that a
  // test knows its exact contents and can count places from 1.
  MenuRules() {
    start_new_game(store);
    store.set(key::english, 1);
    change_party(store, 4, {kPino, kRavin, kDichem, kMilon});
    while (!bag_items(store).empty()) take_from_bag(store, 1, 9);
  }

  // Sets the old and the maximum values alike to `most`, then the current ones. Nothing is clamped
  // here, so the caller keeps `hp` and `mp` within `most`.
  void set_points(Character who, int hp, int mp, int most = 500) {
    for (const auto key : {key::old_hp, key::old_mp, key::max_hp, key::max_mp}) {
      store.set(key(who), most);
    }
    store.set(key::now_hp(who), hp);
    store.set(key::now_mp(who), mp);
  }
  int hp(Character who) const { return store.get(key::now_hp(who)); }
  int mp(Character who) const { return store.get(key::now_mp(who)); }

  // use_item() takes a place in the bag and not an item number, so the place is looked up after
  // adding. The bag must have room, or there may be no place to dereference.
  Outcome use_one(int item, Character target) {
    add_to_bag(store, item);
    return use_item(store, random, *bag_place_of(store, item), target);
  }

  Store store;
  // A fixed seed makes the random amounts the same on each run.
  base::Random random{7};
};

TEST_F(MenuRules, ItemsGiveEveryAmountOfTheirRangeAndNoOther) {
  // Item 7 has two rows because it raises both HP and MP. A gain of 499 is a full refill: the
  // points start at 1 and the maximum is 500.
  const struct {
    int item;
    Key<int> (*value)(Character);
    int least, most;
  } cases[] = {
      {1, key::now_hp, 45, 59},    {2, key::now_hp, 125, 139}, {3, key::now_hp, 499, 499},
      {4, key::now_mp, 10, 19},    {5, key::now_mp, 40, 49},   {6, key::now_mp, 499, 499},
      {27, key::now_mp, 100, 109}, {7, key::now_hp, 50, 59},   {7, key::now_mp, 50, 59},
      {8, key::now_mp, 499, 499},  {17, key::sp, 3, 5},        {18, key::max_mp, 3, 5},
      {19, key::df, 3, 5},         {20, key::max_hp, 3, 5},    {21, key::at, 3, 5},
  };
  for (const auto& [item, value, least, most] : cases) {
    std::set<int> gains;
    for (int use = 0; use < 200; ++use) {
      set_points(kPino, 1, 1);
      // Read again before each use, because set_points() does not reset sp, df and at, which go on
      // growing from one use to the next.
      const int before = store.get(value(kPino));
      ASSERT_TRUE(use_one(item, kPino).worked);
      gains.insert(store.get(value(kPino)) - before);
    }
    // The set is sorted, so its first and last elements are the smallest and the largest gain seen
    // in 200 uses.
    EXPECT_EQ(*gains.begin(), least) << "item " << item;
    EXPECT_EQ(*gains.rbegin(), most) << "item " << item;
    EXPECT_TRUE(bag_items(store).empty());
  }
}

TEST_F(MenuRules, OnlyARevivalWorksOnTheKnockedOutAndARefusalCostsNothing) {
  // Ravin is knocked out with an odd maximum, which shows the rounding of a revival: half of 101
  // gives 50.
  set_points(kRavin, 0, 0, 101);
  set_points(kMilon, 10, 40);
  add_to_bag(store, 1);
  add_to_bag(store, 14);
  const StoreValues before = store.snapshot();
  // The bag was empty, so item 1 lies at place 1 and item 14 at place 2.
  EXPECT_FALSE(use_item(store, random, 1, kRavin).worked);
  EXPECT_FALSE(use_item(store, random, 2, kMilon).worked);
  EXPECT_FALSE(cast_on_member(store, random, kMilon, 1, kRavin).worked);
  EXPECT_FALSE(cast_on_member(store, random, kMilon, 9, kPino).worked);
  EXPECT_FALSE(cast_on_member(store, random, kRavin, 1, kPino).worked);
  EXPECT_EQ(cast_on_party(store, random, kMilon, 5).message, "Not enough MP.");
  // Comparing whole snapshots covers the bag, the MP and everything else in the store, so a
  // refusal that charged for itself would show up here.
  EXPECT_EQ(store.snapshot(), before);

  EXPECT_EQ(cast_on_member(store, random, kMilon, 9, kRavin).message, "Ravin is revived");
  EXPECT_EQ(hp(kRavin), 50);
  // Spell 9 cost 16 of the 40 MP, and the refused casts before it cost nothing.
  EXPECT_EQ(mp(kMilon), 24);
}

TEST_F(MenuRules, PartySpellsSkipWhomTheyAreNotForAndArePaidOnce) {
  set_points(kPino, 1, 0);
  set_points(kRavin, 0, 0);
  // 215 MP pays for exactly three casts: 65 for spell 5, then 75 twice for spell 11, leaving 150,
  // 75 and 0. Charging per member would break these sums.
  set_points(kMilon, 1, 215);
  cast_on_party(store, random, kMilon, 5);
  EXPECT_EQ(std::tuple(hp(kPino), hp(kRavin), hp(kMilon), mp(kMilon)),
            std::tuple(500, 0, 500, 150));
  cast_on_party(store, random, kMilon, 11);
  // Spell 5 left Ravin at 0; spell 11 brings him to 250, half of his 500, and leaves Pino as he
  // was.
  EXPECT_EQ(std::tuple(hp(kPino), hp(kRavin), mp(kMilon)), std::tuple(500, 250, 75));
  cast_on_party(store, random, kMilon, 11);
  EXPECT_EQ(mp(kMilon), 0) << "paid even with nobody to revive";
}

TEST_F(MenuRules, SpellsKeepTheirPlacesAndAbilitiesLowerTheirCost) {
  set_known_spells(store, kPino, std::array{7, 30, 1});
  // A spell's position is part of the result: 1 comes first, 7 comes fifth, and zeros fill the
  // gaps between. Spell 30 is not listed, and the order in which spells were set does not matter.
  EXPECT_EQ(Mahou_Set(store, kPino), (Items{1, 0, 0, 0, 7}));
  EXPECT_EQ(Mahou_Set(store, kRavin), Items{});

  EXPECT_EQ(field_cost(store, kPino, 10), 24);
  store.set(key::pc_abi(kPino, 1), 23);
  EXPECT_EQ(field_cost(store, kPino, 10), 1);
  store.set(key::pc_abi(kPino, 2), 18);
  // Ability 23 alone brings the cost from 24 down to 1, but once 18 is worn beside it the cost is
  // 19, so the two do not add up and the lower cost does not win.
  EXPECT_EQ(field_cost(store, kPino, 10), 19);
}

TEST_F(MenuRules, WarpsDependOnThePlaceAndTheStory) {
  using enum WarpVerdict;
  // Each row is asked twice, for spell 6 and for stone 10. Map 401 shows the effect of the story:
  // the way to town is allowed at 20 and kNotNow at 46. Map 104 has an escape and allows just the
  // way out.
  const struct {
    int map, story;
    bool has_escape;
    WarpVerdict to_town, out;
  } cases[] = {
      {3, 20, false, kAllowed, kNotHere},  {401, 20, false, kAllowed, kNotHere},
      {401, 46, false, kNotNow, kNotHere}, {90, 20, false, kNotNow, kNotNow},
      {104, 15, true, kNotHere, kAllowed}, {145, 20, false, kNotHere, kNotHere},
  };
  for (const auto& [map, story, has_escape, to_town, out] : cases) {
    store.set(key::lastmap, map);
    store.set(key::story_flg, story);
    EXPECT_EQ(dungeon_check(store, {Warp::Means::kSpell, 6}, has_escape), to_town) << map;
    EXPECT_EQ(dungeon_check(store, {Warp::Means::kStone, 10}, has_escape), out) << map;
  }
}

TEST_F(MenuRules, ASwapTakesTheLastCopyAndPutsTheOldPieceAtTheEnd) {
  for (const int item : {107, 105, 102, 107, 203}) add_to_bag(store, item);
  ASSERT_FALSE(soubi_check(kPino, 102));
  // Two copies of 107 make one candidate, the result does not follow the bag's order, and 102 is
  // missing because soubi_check() refuses it for Pino.
  EXPECT_EQ(candidates(store, kPino, kWeapon), (Items{105, 107}));

  const int attack = store.get(key::at(kPino));
  ASSERT_TRUE(wear(store, kPino, kWeapon, 107));
  // The second 107 is the one that left, the first keeps its place, and 101, the weapon worn until
  // now, goes to the end.
  EXPECT_EQ(bag_items(store), (Items{107, 105, 102, 203, 101}));
  EXPECT_EQ(store.get(key::at(kPino)), attack + 10);
}

TEST_F(MenuRules, NoSequenceOfChangesLosesOrDuplicatesAPieceEvenAroundAFullBag) {
  for (const auto& [item, record] : all_items()) {
    if (equip_slot(item) && item % 3 == 0) add_to_bag(store, item);
  }
  while (add_to_bag(store, 107)) continue;
  // Gathers the bag and what the party wears into one sorted list, so moving a piece between them
  // changes nothing, while a lost or doubled piece does. Zeros stand for empty slots and are
  // dropped.
  const auto belongings = [this] {
    Items items = bag_items(store);
    for (const Character who : party(store)) {
      for (const EquipSlot slot : kEquipSlots) items.push_back(store.get(key::worn(who, slot)));
    }
    std::erase(items, 0);
    std::ranges::sort(items);
    return items;
  };
  const Items before = belongings();
  int refusals = 0;
  for (int change = 0; change < 1000; ++change) {
    const Character who = random.one_of(party(store));
    const OutfitSlot slot(random.one_of(kEquipSlots));
    Items choices = candidates(store, who, slot);
    // Adds one more zero than there are candidates, so {105, 107} becomes {105, 107, 0, 0, 0}. The
    // list is then never empty, and a little over half of the picks take the piece off.
    choices.insert(choices.end(), choices.size() + 1, 0);
    // With a full bag the old piece has nowhere to go, so wear() must refuse even a swap that
    // would free a place.
    const bool blocked = item_max_check(store) && worn_in(store, who, slot) != 0;
    ASSERT_EQ(wear(store, who, slot, random.one_of(choices)), !blocked);
    ASSERT_EQ(belongings(), before);
    refusals += blocked;
  }
  // Both outcomes must have come up, or the loop would have tested just one of them.
  EXPECT_GT(refusals, 0);
  EXPECT_LT(refusals, 1000);
}

TEST_F(MenuRules, TakingOffAnAbilityEmptiesTheSlotsItHadOpened) {
  for (const int ability : {5, 11, 24}) store.set(key::abi_get(ability), true);
  set_points(kPino, 100, 100, 100);
  // 611 goes on first: with it Pino has 11 open slots, and without it 8.
  ASSERT_TRUE(wear(store, kPino, OutfitSlot::ability(1), 611));
  ASSERT_TRUE(wear(store, kPino, OutfitSlot::ability(4), 605));
  ASSERT_TRUE(wear(store, kPino, OutfitSlot::ability(6), 624));
  EXPECT_EQ(open_slots(store, kPino).size(), 11);
  EXPECT_EQ(Abi_Set(store, kPino), Items{});
  // Ravin may still choose the three abilities that Pino wears, so wearing one does not use it up
  // for others.
  EXPECT_EQ(Abi_Set(store, kRavin), (Items{605, 611, 624}));
  EXPECT_EQ(store.get(key::max_hp(kPino)), 110);
  EXPECT_EQ(store.get(key::encount_cancel), 1);

  // Just slot 1 is cleared, yet the extra HP and encount_cancel must go too, since the abilities
  // in the closed slots may not keep working.
  ASSERT_TRUE(wear(store, kPino, OutfitSlot::ability(1), 0));
  EXPECT_EQ(open_slots(store, kPino).size(), 8);
  EXPECT_EQ(store.get(key::max_hp(kPino)), 100);
  EXPECT_EQ(store.get(key::encount_cancel), 0);
}

TEST_F(MenuRules, TheExperienceGaugeStartsEmptyAndEndsFull) {
  const struct {
    int level, exp;
    std::optional<int> missing;
    float percent;
  } cases[] = {{1, 0, 16, 0}, {1, 4, 12, 25}, {2, 30, 14, 50}, {99, 6401050, std::nullopt, 100}};
  for (const auto& [level, exp, missing, percent] : cases) {
    store.set(key::lv(kPino), level);
    store.set(key::exp(kPino), exp);
    EXPECT_EQ(level_progress(store, kPino).missing, missing);
    EXPECT_FLOAT_EQ(level_progress(store, kPino).percent, percent);
  }
}

}  // namespace
}  // namespace tarnwick::menu
