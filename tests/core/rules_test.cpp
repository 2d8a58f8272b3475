/*
 * Pins down the rules for party, bag, equipment, abilities and walking. The tests that need a
 * store share a fixture that starts a new game, so their numbers rest on its starting values plus
 * what each test sets. Derived values such as at or encount_cancel are read after the call that
 * works them out. The walking tests pass codes and points directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/bag.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/party.h"
#include "core/save_slots.h"
#include "core/stats.h"
#include "core/walking.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using enum Character;

constexpr int kPotion = 1;
constexpr int kRod = 101;

class Rules : public testing::Test {
 protected:
  Rules() { start_new_game(store); }

  // Fills the places from 1 on. Places past the end of the list keep what they held.
  void set_abilities(Character who, std::initializer_list<int> abilities) {
    int place = 0;
    for (const int ability : abilities) store.set(key::pc_abi(who, ++place), ability);
  }

  Store store;
};

TEST_F(Rules, APartyChangeRevivesAndForgetsRepeatsOnlyForTheNewParty) {
  store.set(key::now_hp(kDichem), 0);
  store.set(key::now_hp(kMilon), 1);
  store.set(key::ktype_auto(2), 3);
  store.set(key::ktype_auto(3), 3);
  set_abilities(kRavin, {0, 0, 0, 0, 0, 24});

  // Two places with one name given: Dichem goes first and Ravin fills the second. ktype_auto goes
  // by place, not by character number, so entry 2 is cleared and entry 3 stays.
  change_party(store, 2, {kDichem});
  EXPECT_THAT(party(store), ElementsAre(kDichem, kRavin));
  EXPECT_EQ(store.get(key::now_hp(kDichem)), 40);
  EXPECT_EQ(store.get(key::now_hp(kMilon)), 1);
  EXPECT_EQ(store.get(key::ktype_auto(2)), 0);
  EXPECT_EQ(store.get(key::ktype_auto(3)), 3);
  EXPECT_EQ(store.get(key::encount_cancel), 1);

  change_party(store, 1, {});
  EXPECT_EQ(store.get(key::encount_cancel), 0);
}

TEST_F(Rules, ARestLeavesTheKnockedOutDown) {
  // Comes first because a party change revives; done later, it would lift Pino from 0.
  change_party(store, 2, {});
  store.set(key::now_hp(kPino), 0);
  store.set(key::now_hp(kRavin), 1);
  rest_party(store);
  EXPECT_EQ(store.get(key::now_hp(kPino)), 0);
  EXPECT_EQ(store.get(key::now_hp(kRavin)), 34);
}

TEST_F(Rules, AStackSharesAPlaceAndLeavesWithItsLastPiece) {
  ASSERT_TRUE(add_to_bag(store, kPotion, 8));
  ASSERT_TRUE(add_to_bag(store, kRod, 2));
  // A stack holds 9 at most: 8 + 2 is refused whole, then 8 + 1 fits.
  EXPECT_FALSE(add_to_bag(store, kPotion, 2));
  EXPECT_TRUE(add_to_bag(store, kPotion));
  EXPECT_THAT(bag_items(store), ElementsAre(kPotion, kRod, kRod));

  take_from_bag(store, 1, 8);
  EXPECT_EQ(bag_place_of(store, kRod), 2);
  take_from_bag(store, 1);
  // Taking the last potion moved the rods to places 1 and 2, so place 3 is empty and this call
  // must change nothing.
  take_from_bag(store, 3);
  EXPECT_THAT(bag_items(store), ElementsAre(kRod, kRod));
  EXPECT_EQ(store.get(key::stock_item(kPotion)), 0);
}

TEST_F(Rules, AFullBagRefusesEvenAStackWithRoom) {
  add_to_bag(store, kPotion);
  add_to_bag(store, kRod, kBagPlaces - 1);
  EXPECT_FALSE(add_to_bag(store, kPotion));
  EXPECT_EQ(store.get(key::stock_item(kPotion)), 1);
}

TEST_F(Rules, OwedGiftsSurviveASaveAndTakeOneFreedPlaceEach) {
  add_to_bag(store, kRod, kBagPlaces);
  EXPECT_FALSE(add_or_owe(store, 31));
  EXPECT_FALSE(add_or_owe(store, 521));
  ASSERT_TRUE(save_to_slot(store, 1, {}));
  start_new_game(store);
  add_to_bag(store, kRod);
  com_item_delete(store, 1);
  EXPECT_THAT(bag_items(store), ElementsAre()) << "another game is owed nothing";

  load_from_slot(store, 1);
  // Freeing a place hands over one gift, in the order they were owed: 31 takes the last place and
  // 521 waits. The next deletion brings 521, and the one after moves it up and leaves a place
  // free.
  com_item_delete(store, 1);
  EXPECT_EQ(bag_place_of(store, 31), kBagPlaces);
  EXPECT_EQ(store.get(key::stock_item(31)), 1);
  EXPECT_EQ(bag_place_of(store, 521), std::nullopt);
  com_item_delete(store, 1);
  com_item_delete(store, 1);
  EXPECT_EQ(bag_place_of(store, 521), kBagPlaces - 1);
  EXPECT_FALSE(item_max_check(store));
}

TEST_F(Rules, BoostsApplyOnceEachAndBeforeBonuses) {
  store.set(key::pw(kPino), 98);  // 100 with the rod.
  store.set(key::old_hp(kPino), 101);
  set_abilities(kPino, {2, 8, 16, 5, 13, 21});
  // The 172 fits boosts of 10, 20 and 30 percent, rounded down after each: 101, 111, 133, 172.
  // Rounding once at the end would give 173.
  Soubi_St_Set3(store, kPino);
  EXPECT_EQ(store.get(key::at(kPino)), 171);
  EXPECT_EQ(store.get(key::max_hp(kPino)), 172);
  EXPECT_EQ(store.get(key::now_hp(kPino)), 22);

  // Replaces places 1 to 3 and leaves 5, 13 and 21 in the others. The repeated 2 must boost once.
  set_abilities(kPino, {2, 2, 0});
  store.set(key::pc_akuse(kPino), 501);
  Soubi_St_Set3(store, kPino);
  EXPECT_EQ(store.get(key::at(kPino)), 115);
}

TEST_F(Rules, SpeedDoublesBeforeBonusesAndPointsAreCapped) {
  store.set(key::old_sp(kMilon), 30);
  store.set(key::pc_akuse(kMilon), 522);
  store.set(key::pc_buki(kMilon), 111);
  store.set(key::old_hp(kMilon), 1200);
  store.set(key::old_mp(kMilon), 5);
  // 30 doubles to 60 and the pieces add 10; adding first would give 80.
  Soubi_St_Set3(store, kMilon);
  EXPECT_EQ(store.get(key::sp(kMilon)), 70);
  EXPECT_EQ(store.get(key::max_hp(kMilon)), 999);
  EXPECT_EQ(store.get(key::now_mp(kMilon)), 5);
}

TEST_F(Rules, ThePreviewSwapsOnePiece) {
  EXPECT_EQ(Soubi_St_Set(store, 301, kPino, EquipSlot::kShield), 3 + 4 + 4);
  EXPECT_EQ(Soubi_St_Set(store, 202, kPino, EquipSlot::kArmour), 3 + 8);
  store.set(key::pc_kabuto(kPino), 415);
  EXPECT_EQ(Soubi_St_Set(store, 105, kPino, EquipSlot::kWeapon), 10 + 8 + 10);
  store.set(key::pc_kabuto(kPino), 412);
  EXPECT_EQ(Soubi_St_Set(store, 105, kPino, EquipSlot::kWeapon), 10 + 8);
}

TEST_F(Rules, AClosedAbilityPlaceIsEmptiedBeforeTheWardIsCounted) {
  set_abilities(kPino, {4, 0, 0, 0, 2, 24});
  // A count made before place 6 is emptied would still find the 24 there.
  Abi_Cnt_Check(store);
  EXPECT_EQ(store.get(key::pc_abi(kPino, 5)), 2);
  EXPECT_EQ(store.get(key::pc_abi(kPino, 6)), 0);
  EXPECT_EQ(store.get(key::encount_cancel), 0);
}

TEST(Walking, FramesCycleWithinAFacingAndTurnAtOnce) {
  // Up has the codes 9 to 12. Walking on goes from 12 back to 9, and turning from 3 starts at 9.
  EXPECT_EQ(moveReturn(12, Direction::kUp), 9);
  EXPECT_EQ(moveReturn(3, Direction::kUp), 9);
  EXPECT_EQ(moveReturn(3, Direction::kDown), 4);
  EXPECT_EQ(moveReturn(16, Direction::kNone), 13);
  EXPECT_EQ(moveReturn(17, Direction::kNone), 0);
  EXPECT_EQ(moveReturn2(17), 17);
  // 5 and 7, 9 and 11, 13 and 15 change places, 1 becomes 3, and the other codes give 1.
  const int swayed[] = {1, 3, 1, 1, 1, 7, 1, 5, 1, 11, 1, 9, 1, 15, 1, 13, 1, 1};
  for (int code = 0; code <= 17; ++code) EXPECT_EQ(moveReturn3(code), swayed[code]) << code;
}

TEST(Walking, ReachDependsOnFacingAndTarget) {
  using enum TargetKind;
  constexpr MapPoint kLeader{552, 960};
  // y grows upward: code 2 faces down, toward 864. A person is reached at 96 but not at 48, an
  // item at 48.
  EXPECT_TRUE(bikuriCheck(kLeader, 2, {552, 864}, kPerson));
  EXPECT_FALSE(bikuriCheck(kLeader, 2, {552, 912}, kPerson));
  EXPECT_TRUE(bikuriCheck(kLeader, 2, {552, 912}, kItem));
  EXPECT_TRUE(bikuriCheck(kLeader, 10, {552, 1056}, kCounter));
  EXPECT_FALSE(bikuriCheck(kLeader, 10, {552, 1056}, kPerson));
  EXPECT_TRUE(bikuriCheck(kLeader, 13, {648, 960}, kPerson, {.right = true}));
  // The right flag must not open the left side.
  EXPECT_FALSE(bikuriCheck(kLeader, 5, {456, 960}, kPerson, {.right = true}));
  EXPECT_FALSE(bikuriCheck(kLeader, 0, kLeader, kPerson));
}

}  // namespace
}  // namespace tarnwick
