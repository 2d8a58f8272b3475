/*
 * Checks the services the scenes share: music and voices, chests, money, coupons, encounters, bag
 * and storage, text tables, check-ins, saving, walking figures and the entry list. Most tests set
 * keys in the player's store, call one service and read the result back from the store, the
 * recorded audio or the screen. The fixture supplies a running game with a bare scene, so that
 * what is seen or heard comes from the service under test.
 */
#include "core/common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "base/files.h"
#include "core/bag.h"
#include "core/common_data.h"
#include "core/coupons.h"
#include "core/departure.h"
#include "core/human.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/spots.h"
#include "core/stats.h"
#include "core/ui/entry_list.h"
#include "drive/player.h"
#include "engine/scene.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Services : public testing::Test {
 protected:
  Services() {
    player.new_game();
    store.set(key::english, 1);
    // Puts an empty scene in place of the one the new game opened, and the effects are cleared
    // after that so that tests count only their own sounds.
    player.director().replace_scene(std::make_unique<engine::Scene>(player.director()));
    player.audio.effects.clear();
  }

  // Must stay the first member: store and common are initialised from it, in the order of
  // declaration.
  drive::Player player;
  Store& store = player.store;
  Common common{player.game()};
};

TEST_F(Services, MusicRestartsOnlyAfterSomethingElseWasAskedFor) {
  store.set(key::lastmap, 4);
  common.bgm_start();
  common.bgm_start();
  // The second request named the piece already playing, so it did not start again.
  EXPECT_EQ(player.audio.music_starts, 1);
  EXPECT_EQ(player.audio.music_volume, 0.5F);
  store.set(key::bgmname, "takara");
  common.bgm_start();
  EXPECT_EQ(player.audio.music_starts, 2);
  common.bgm_select("0");
  EXPECT_EQ(player.audio.music, "");
}

TEST_F(Services, OnlyAnInstalledVoicePlaysAndEveryRequestEndsTheLast) {
  const std::string clip = player.platform.writable_folder + "p0001.mp3";
  ASSERT_TRUE(base::write_file(clip, "clip"));
  EXPECT_TRUE(common.voice_select("p0001"));
  EXPECT_EQ(player.audio.voice, clip);
  // A clip that is not on disk still silences the one before it.
  EXPECT_FALSE(common.voice_select("p0002"));
  EXPECT_EQ(player.audio.voice, "");

  common.voice_select("p0001");
  EXPECT_FALSE(common.voice_select("0", false));
  EXPECT_EQ(player.audio.voice, "");
  // With this set, even the installed clip is refused.
  store.set(key::voice_cancel, 1);
  EXPECT_FALSE(common.voice_select("p0001"));
}

TEST_F(Services, AChestSoundsAndReportsOnlyWhatItHandedOver) {
  store.set(key::nose, true);
  EXPECT_EQ(common.takarabako(101), "got the “Rod“!");
  common.takarabako(101);
  EXPECT_TRUE(store.get(key::takara_check));

  // Nine potions are already the most the bag takes, so the chest's one more is refused and
  // takara_check goes back to false.
  add_to_bag(store, 1, 9);
  EXPECT_EQ(common.takarabako(1), "You can not have Healing Potion more.");
  EXPECT_FALSE(store.get(key::takara_check));
  EXPECT_EQ(common.takarabako3(712), "Quest Item. got the “Festival festival“!");
  EXPECT_THAT(player.audio.effects, ElementsAre("se_takara.mp3"));

  store.set(key::english, 0);
  EXPECT_EQ(common.takarabako3(750), "だいじなもの　鉄壁の心得を手に入れた！");
  // Adding 500 would give 10,000,399, so the gold stops at 9,999,999 while the message still names
  // the full 500.
  common.SetGold(9'999'899);
  EXPECT_EQ(common.takarabako2(500), "５００リルを手に入れた！");
  EXPECT_EQ(common.GetGold(), 9'999'999);
}

TEST_F(Services, TheReturnSpellLandsBesideItsTown) {
  store.set(key::ruura, 6);
  common.rapido();
  EXPECT_EQ(player.scene_id(), SceneId::kField);
  // The request is used up by the journey.
  EXPECT_EQ(store.get(key::ruura), 0);
  EXPECT_EQ(store.get(key::lastmap), 404);
}

TEST_F(Services, AShuffleKeepsTheCouponsAlreadyHandedOut) {
  store.set(key::max_coupon, 4);
  store.set(key::coupon_no(1), 3);
  // Shuffles from position 2 on. Coupon 3 sits in position 1, so the other three positions must
  // share out 1, 2 and 4 without repeating it.
  CouponShuffle(store, player.game().random, 2);
  std::vector<int> rest;
  for (const int position : {2, 3, 4}) rest.push_back(store.get(key::coupon_no(position)));
  EXPECT_THAT(rest, testing::UnorderedElementsAre(1, 2, 4));
}

TEST_F(Services, TheWithdrawnCouponsAreSkipped) {
  int position = 0;
  for (const int coupon : {6, 12, 5, 6}) store.set(key::coupon_no(++position), coupon);
  store.set(key::now_coupon, 1);
  CouponNGCheck(store);
  // now_coupon is a position, not a coupon number: 6 and 12 in the first two positions are passed
  // over, and the 5 in the third stays.
  EXPECT_EQ(store.get(key::now_coupon), 3);
}

TEST_F(Services, OneStepInFiftyRecordsAnEncounter) {
  int encounters = 0;
  for (int step = 0; step < 5000; ++step) {
    // Cleared before each step, so the flag read below is the one this step wrote.
    store.set(key::battle_flg, 0);
    const bool met = battle_check(player.game(), {24, 48}, frame::kUp);
    ASSERT_EQ(store.get(key::battle_flg), met ? 1 : 0);
    encounters += met;
  }
  // 5000 steps at one in 50 give 100, with a standard deviation near 10.
  EXPECT_NEAR(encounters, 100, 30);
}

TEST_F(Services, AFullBagSendsItemsToStorage) {
  // Each piece of 101 takes a place of its own, which leaves one place: 102 fills it and 103 goes
  // to storage.
  add_to_bag(store, 101, kBagPlaces - 1);
  item_add_hokan_check(store, 102);
  item_add_hokan_check(store, 103);
  EXPECT_EQ(bag_items(store).back(), 102);
  EXPECT_EQ(store.get(key::hokan_item(store.get(key::hokan_item_cnt))), 103);
}

TEST_F(Services, ASacredWeaponNeedsItsAbility) {
  EXPECT_FALSE(seiken_soubi(store, Character::kPino, 108));
  store.set(key::pc_abi(Character::kPino, 6), 26);
  EXPECT_TRUE(seiken_soubi(store, Character::kPino, 108));
  // The ability 26 opens weapon 108 only, not its neighbour.
  EXPECT_FALSE(seiken_soubi(store, Character::kPino, 109));
}

TEST_F(Services, TheTablesAnswerInTheLanguageAndAreBlankBeyondTheirEnds) {
  const Common_data data(player.game());
  EXPECT_EQ(data.item_name(132), "Rod of Sage ");
  EXPECT_EQ(data.mahou_name(38), "a");
  // Beyond the end of a table, texts come back empty and prices as 0.
  EXPECT_EQ(data.quest_name(23), "");
  EXPECT_EQ(data.casino_data(5), "");
  EXPECT_EQ(data.casino_nedan(4), 75000);
  EXPECT_EQ(data.keihin_nedan(7), 0);
  EXPECT_EQ(common.jp_eng_name_change(615), "");
  // The language is read at each call, so the tables made above follow the change.
  store.set(key::english, 0);
  EXPECT_EQ(data.quest_data(23), "「海貝の魔石」を取ってきて！");
  EXPECT_EQ(data.ruura_name(23), "鮎川の街");
  EXPECT_EQ(data.ruura_name(24), "");
}

TEST_F(Services, ALongerMessageStartsElsewhere) {
  for (const auto& [text, y] :
       {std::pair{"a", 330}, {"a\nb", 300}, {"\n\n\n", 238}, {"\n\n\n\n", 0}}) {
    EXPECT_EQ(Common::setMessageWindow(text, 300), y) << text;
  }
}

TEST_F(Services, AnOverlayHearsNothingOnceAnEarlierOneHasChangedTheScene) {
  struct Overlay final : HudHooks {
    explicit Overlay(Game& running) : game(running) {}
    void Set_Gold() override {
      ++calls;
      game.router.go(SceneId::kTitle, {});
    }
    Game& game;
    int calls = 0;
    // Declared last, so that game and calls are ready before the hud can reach this overlay.
    Hook<HudHooks>::Link link{game.hud, *this};
  };
  Overlay first(player.game());
  Overlay second(player.game());
  common.SetGold(1);
  // Whichever overlay hears the call first changes the scene, and the other must then be passed
  // over; the sum leaves open which one it was.
  EXPECT_EQ(first.calls + second.calls, 1);
}

TEST_F(Services, ACheckInAllowsTwoThousandthsOfADegree) {
  player.settings.spots[3].position = {10, 20};
  // Off by 0.0015 and 0.0019, both within 0.002; the next call is off by 0.0021 and fails.
  EXPECT_TRUE(common.gps_check(3, 10.0015, 19.9981));
  EXPECT_FALSE(common.gps_check(3, 10.0021, 20));
  EXPECT_FALSE(common.gps_check(3, std::numeric_limits<double>::quiet_NaN(), 20));
  // The place asked about is recorded even when the check-in is refused.
  EXPECT_EQ(store.get(key::gpslo), 20);
  for (int spot = 1; spot <= 18; ++spot) {
    const Coordinates there = spot_position({}, spot);
    // Compares each spot with those numbered below it, so that standing at one place cannot count
    // for two spots.
    for (int other = 0; other < spot; ++other) {
      EXPECT_FALSE(is_near(there, spot_position({}, other))) << spot << " and " << other;
    }
  }
}

TEST_F(Services, ASaveSaysWhetherItReachedTheDisk) {
  const Common_data data(player.game());
  EXPECT_TRUE(data.data_save(1));
  player.disk.full = true;
  EXPECT_FALSE(data.data_save(1));
}

TEST_F(Services, AHumanStepsThroughTheFramesOfItsFacing) {
  Human& human = Human::create(player.scene(), {24, 48}, "npc7", 3, 1);
  human.ranAnime(Direction::kUp);
  player.wait(1.6);
  EXPECT_EQ(human.picture(), "npc7_12.png");
  human.stopAnime();
  player.wait(1);
  // A second after stopping, the figure shows frame 9 and no longer steps on.
  EXPECT_EQ(human.picture(), "npc7_9.png");

  EXPECT_EQ(human_frames("npc45", 4, Direction::kLeft).back().picture, "npc45_2.png");
  // A name ending in .png is one sheet cut into frames of 45 by 45, while the names above lead to
  // a picture per frame.
  EXPECT_EQ(human_frames("hikari.png", 0, Direction::kDown).back().crop,
            (engine::Crop{45, 90, 45, 45}));
}

TEST_F(Services, TheListTellsItsEntriesFromTheirMagnifiersAndMayRefillItself) {
  add_to_bag(store, 1, 3);
  add_to_bag(store, 101, 20);
  std::vector<int> detailed;
  // The pick callback needs the list it belongs to, so the pointer is captured by reference and
  // filled in once add returns, before any tap.
  ui::EntryList* list = nullptr;
  list = &player.scene().add<ui::EntryList>(
      {0, 130}, 430,
      [&](int index) {
        // Entries count from 0, bag places from 1.
        take_from_bag(store, index + 1);
        list->refill(ui::bag_entries(store));
      },
      [&](int index) { detailed.push_back(index); });
  list->fill(ui::bag_entries(store));

  player.push_text("Healing Potion×3");
  EXPECT_TRUE(player.sees_text("Healing Potion×2"));
  player.push("btn_menu_zoom.png", 20);
  EXPECT_THAT(detailed, ElementsAre(20));
  player.push("item_btn.png", 21);
  EXPECT_EQ(bag_items(store).size(), 20);
  // The refill after the pick must not throw the list back to its top.
  EXPECT_GT(list->scroll(), 0);
}

// A long name is shrunk to its room, and that room must end short of the magnifier.
TEST_F(Services, ANameKeepsClearOfItsMagnifier) {
  add_to_bag(store, 101);
  player.scene()
      .add<ui::EntryList>(
          {0, 130}, 430, [](int) {}, [](int) {})
      .fill(ui::bag_entries(store));
  const engine::Rect name = player.labels(find_item(101).name.in(store)).at(0)->screen_box();
  const engine::Rect magnifier = player.buttons("btn_menu_zoom.png").at(0)->screen_box();
  EXPECT_LE(name.right() + 8, magnifier.left());
}

}  // namespace
}  // namespace tarnwick
