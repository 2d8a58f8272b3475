// The way out of the random touches, and the check of the saves that they make.

#include "drive/way_out.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/bag.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "drive/save_watch.h"
#include "engine/scene.h"

namespace drive {
namespace {

using namespace tarnwick;
using testing::HasSubstr;

constexpr int kFishHarbor = 150;

/// A new game at story 4, free to walk in Fish Harbor.
void walk_in_fish_harbor(Player& player) {
  player.new_game();
  player.store.set(key::story_flg, 4);
  player.enter(MapKind::kTown, kFishHarbor);
  player.tap_until([&] { return player.can_walk(); });
}

TEST(WayOut, ClosesTheFieldMenuFromAnyPageByItsOwnButtons) {
  struct Case {
    const char* what;
    std::vector<std::string_view> pushes;
    /// The fewest that close the menu from there.
    int taps;
  };
  const std::vector<Case> cases = {
      {"the top page", {}, 1},
      {"a member's page", {"footer_menu_2.png"}, 2},
      {"a member's portrait", {"footer_menu_2.png", "btn_menu_zoom.png"}, 3},
      {"a member's outfit", {"footer_menu_2.png", "btn_menu_soubi.png"}, 2},
      {"what to do with an item", {"footer_menu_2.png", "item_btn.png"}, 3},
      {"whether to throw it away", {"footer_menu_2.png", "item_btn.png", "btn_menu_suteru.png"}, 4},
      {"whom to use it on", {"footer_menu_2.png", "item_btn.png", "btn_menu_tukau.png"}, 4},
      {"the coupons", {"footer_menu_4.png"}, 3},
      {"the settings", {"footer_menu_5.png"}, 2},
      {"the saves", {"footer_menu_6.png"}, 2},
  };
  constexpr int kPotion = 1;
  for (const Case& shown : cases) {
    Player player;
    walk_in_fish_harbor(player);
    add_to_bag(player.store, kPotion);
    player.push("btn_menu.png");
    for (const std::string_view picture : shown.pushes) player.push(picture);
    WayOutCounts counts;
    WayOut(player, 1, counts).find();
    EXPECT_TRUE(player.can_walk()) << shown.what;
    EXPECT_EQ(player.store.get(key::menu), 0) << shown.what;
    EXPECT_EQ(counts.taps, shown.taps) << shown.what;
    EXPECT_EQ(counts.blind_taps, 0) << shown.what;
    EXPECT_EQ(bag_items(player.store), std::vector{kPotion}) << shown.what;
  }
}

// The village chief's counter is walled in below and to the right, and the chief stands to the
// left. The tap that the closed counter's talk still waits for takes the first press of an arrow,
// so a single try of each way would leave the party for stuck whenever it tried up first.
TEST(WayOut, TriesAgainAStepThatCameToNothingWhereAWayIsOpen) {
  constexpr int kVillage = 8;
  constexpr MapPoint kCounter{1416, 2352};
  int waited = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Player player;
    player.new_game();
    player.store.set(key::story_flg, 16);
    player.enter(MapKind::kTown, kVillage, kCounter);
    player.tap_until([&] { return player.can_walk(); });
    player.step(Direction::kLeft);
    player.push("btn_ok.png");
    ASSERT_TRUE(player.sees_button("btn_modoru.png"));
    WayOutCounts counts;
    WayOut(player, seed, counts).find();
    EXPECT_EQ(player.leader(), stepped(kCounter, Direction::kUp)) << "seed " << seed;
    EXPECT_EQ(counts.blind_taps, 0) << "seed " << seed;
    waited += counts.waits;
  }
  EXPECT_GT(waited, 0) << "no seed tried up first";
}

// A hold on the party's steps while the cross key shows stands in for someone who is in the way
// for a moment.
TEST(WayOut, WaitsForWhatHoldsThePartyForAMoment) {
  constexpr engine::Seconds kHold = 1;
  Player player;
  walk_in_fish_harbor(player);
  const MapPoint start = player.leader();
  player.store.set(key::eventstop, 1);
  player.scene().after(kHold, [&] { player.store.set(key::eventstop, 0); });
  WayOutCounts counts;
  WayOut(player, 1, counts).find();
  EXPECT_NE(player.leader(), start);
  EXPECT_EQ(counts.waits, 1);
  EXPECT_EQ(counts.blind_taps, 0);
}

TEST(SaveWatch, ASaveThatContinueWouldRefuseNamesItsSlotItsPlaceAndWhy) {
  Player player;
  walk_in_fish_harbor(player);
  SaveWatch watch(player);
  const Common_data data(player.game());
  player.game().map.call(&MapHooks::pos_data_set);
  ASSERT_TRUE(data.data_save(2));
  EXPECT_EQ(watch.check(), 1);
  EXPECT_EQ(watch.check(), 0);

  // Off the map's floor, in its bottom left corner.
  player.store.set(key::posx, 24);
  player.store.set(key::posy, 48);
  ASSERT_TRUE(data.data_save(3));
  try {
    watch.check();
    ADD_FAILURE() << "the save was accepted";
  } catch (const Failure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr(fmt::format(
                                    "slot 3, saved on map {} at entry {} with the leader at 24 48 "
                                    "at story 4, is refused: ",
                                    player.store.get(key::lastmap), kFishHarbor)));
  }
}

}  // namespace
}  // namespace drive
