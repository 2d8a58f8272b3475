// The field menu over the real map scenes, played by touch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "core/bag.h"
#include "core/common.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/spells.h"
#include "drive/player.h"
#include "engine/button.h"
#include "engine/scene.h"
#include "menu/menu_layer.h"
#include "support/layout.h"

namespace tarnwick {
namespace {

using enum Character;

constexpr int kVillageEntry = 0;
constexpr int kCaveEntry = 500;
constexpr int kEndlessDungeonEntry = 4500;
constexpr engine::Vec2 kAnywhere{20, 1250};

// A party of four led by Pino, with three spells and an empty bag. The texts are checked in
// English, so the language is set here too.
class FieldMenu : public testing::Test, public drive::Player {
 protected:
  FieldMenu() {
    new_game();
    store.set(key::english, 1);
    store.set(key::story_flg, 97);
    change_party(store, 4, {kPino, kRavin, kDichem, kMilon});
    set_known_spells(store, kPino, std::array{1, 6, 7});
    while (!bag_items(store).empty()) take_from_bag(store, 1, 9);
  }

  // Waits for the map to settle before it reaches for the menu button. A test may call this again
  // to start over on another map.
  void open_in(MapKind kind = MapKind::kTown, int entry = kVillageEntry) {
    enter(kind, entry);
    wait(1.5);
    push("btn_menu.png");
  }
  void push_all(std::initializer_list<std::string_view> pictures) {
    for (const std::string_view picture : pictures) push(std::string(picture) + ".png");
  }
  // The first point is pressed and then slid to as well, which moves nothing. The later points
  // make the path.
  void drag(std::initializer_list<engine::Vec2> points) {
    press(*points.begin());
    for (const engine::Vec2 point : points) slide(point);
    release();
  }
  int mp() const { return store.get(key::now_mp(kPino)); }
  int map() const { return store.get(key::lastmap); }
};

TEST_F(FieldMenu, HoldsTheMapStillUntilItIsClosed) {
  open_in();
  EXPECT_FALSE(can_walk());
  EXPECT_EQ(store.get(key::menu), 1);
  int heard_by_map = 0;
  // An extra listener in the scene stands for the map: while the menu is open, a tap on a free
  // spot must not get through to it. It is removed before the counter that it refers to goes out
  // of scope.
  engine::Node& ear = scene().add();
  ear.listen({.began = [&](engine::Vec2) { ++heard_by_map; }});
  tap(kAnywhere);
  ear.remove();
  EXPECT_EQ(heard_by_map, 0);
  EXPECT_FALSE(sees_button("btn_menu.png"));

  audio.effects.clear();
  push("btn_modoru.png");
  EXPECT_EQ(audio.effects, std::vector<std::string>{"se_return.mp3"});
  EXPECT_TRUE(can_walk());
  EXPECT_EQ(store.get(key::menu) + store.get(key::eventstop), 0);

  // While a step is under way the menu button must do nothing, so the flag stays 0.
  store.set(key::move_motion, 1);
  push("btn_menu.png");
  EXPECT_EQ(store.get(key::menu), 0) << "not in the middle of a step";
}

TEST_F(FieldMenu, SwipesAndArrowsGoRoundThePartyOnTheSamePage) {
  open_in();
  push_all({"footer_menu_2", "btn_menu_soubi"});
  // A swipe needs more than 100 to the side, and this one is exactly 100.
  drag({{300, 900}, {400, 900}});
  // Goes 110 upwards before it goes 300 to the side. The direction taken first decides, so it
  // isn't a swipe.
  drag({{300, 900}, {300, 790}, {600, 790}});
  EXPECT_TRUE(sees_text("Pino")) << "too short, then begun as a vertical drag";
  // Passes the limit at 101 and goes on to 400, yet turns one member only. To the left leads
  // backwards, so from Pino, the first, it goes round to Milon, the last.
  drag({{500, 900}, {399, 900}, {100, 900}});
  EXPECT_TRUE(sees_text("Milon")) << "one member for one swipe";
  // A swipe of 101 to the right is just long enough and leads forwards again.
  drag({{100, 480}, {201, 480}});
  EXPECT_TRUE(sees_text("Pino"));
  push("btn_next.png");
  EXPECT_TRUE(sees_text("Ravin"));
  EXPECT_TRUE(sees_button("menu_swaku0.png"));
}

TEST_F(FieldMenu, AStackIsUsedUpTapByTapAndTheNextItemIsSafe) {
  add_to_bag(store, 1, 2);
  add_to_bag(store, 8);
  store.set(key::now_hp(kRavin), 1);
  open_in();
  push_all({"menu_char_window", "item_btn", "btn_menu_tukau"});
  push("menu_char_window.png", 2);
  // Ravin is healed from 1 to 34, and exactly one label may read so.
  EXPECT_EQ(labels("34/34").size(), 1);
  EXPECT_TRUE(sees_text("Healing Potion×1"));
  // The second potion is used up although Ravin is already at full health.
  push("menu_char_window.png", 2);
  EXPECT_TRUE(sees_text("Healing Potion"));
  EXPECT_FALSE(sees_text("×0")) << "the message of the last one names no count";
  push("menu_char_window.png", 2);
  // Item 8 has moved up into the place of the finished stack, so a third tap that still used the
  // first place would take the wrong item.
  EXPECT_FALSE(sees_button("menu_char_window.png")) << "the third tap only ends the message";
  EXPECT_EQ(bag_items(store), std::vector{8});
  EXPECT_EQ(disk.content, store.snapshot());
}

TEST_F(FieldMenu, ThrowingAwayAsksFirstAndTakesTheChosenPiece) {
  for (const int item : {105, 203, 105}) add_to_bag(store, item);
  open_in();
  push("menu_char_window.png");
  // The third entry is the second of two equal rods. Taking it leaves 105, 203, whereas removing
  // the first piece with that number would leave 203, 105.
  push("item_btn.png", 3);
  push("btn_menu_tukau.png");
  EXPECT_TRUE(sees_text("This item can't be used."));
  // A tap on another entry must not change the choice while the prompt is open.
  tap({180, 490});  // The first entry, behind the prompt.
  push_all({"btn_menu_suteru", "btn_no", "btn_menu_suteru", "btn_yes"});
  EXPECT_TRUE(sees_text("Pino threw out Oak Rod"));
  EXPECT_EQ(bag_items(store), (std::vector{105, 203}));
}

TEST_F(FieldMenu, ASpellIsCastAgainWhileTheMpLasts) {
  store.set(key::now_mp(kPino), 7);
  open_in();
  push_all({"menu_char_window", "btn_menu_mahou", "item_btn2"});
  // Each cast costs 3 MP: 7 falls to 4 and then to 1, and the third is refused without taking the
  // last point.
  push_all({"menu_char_window", "menu_char_window", "menu_char_window"});
  EXPECT_TRUE(sees_text("Not enough MP."));
  EXPECT_EQ(mp(), 1);
  push("btn_menu_close.png");
  EXPECT_TRUE(sees_text("1/18"));
  EXPECT_TRUE(sees_picture("item_btn_ng.png"));
}

// Uses the same gemstone twice. On day 46 the journey is refused and the stone stays in the bag.
// On day 97 the party travels and the stone is gone.
TEST_F(FieldMenu, AReturnIsPaidOnlyWhenItStarts) {
  add_to_bag(store, 9);
  store.set(key::ruura_check(6), 1);
  store.set(key::story_flg, 46);
  open_in(MapKind::kField, 51);
  const auto choose_hebita = [this] {
    push_all({"menu_char_window", "item_btn", "btn_menu_tukau"});
    push_text("Hebita");
    EXPECT_TRUE(sees_text("Pino used the Gemstone of Rapido"));
    tap(kAnywhere);
  };
  choose_hebita();
  EXPECT_TRUE(sees_text("But you cannot use it now."));
  EXPECT_EQ(bag_items(store), std::vector{9});

  tap(kAnywhere);
  store.set(key::story_flg, 97);
  push("footer_menu_1.png");
  // Remembered before the journey, as the map number changes with it.
  const int left = map();
  choose_hebita();
  wait(5);
  EXPECT_NE(map(), left);
  EXPECT_TRUE(bag_items(store).empty());
  EXPECT_TRUE(can_walk());
}

TEST_F(FieldMenu, AnEscapeLeavesADungeonOrIsRefusedForFree) {
  const auto escape_from = [this](int entry) {
    open_in(MapKind::kDungeon, entry);
    push_all({"menu_char_window", "btn_menu_mahou"});
    push_text("Exide");
    tap(kAnywhere);
  };
  // The refusal is tried first, so that full is still the right measure for the cost of 3
  // afterwards.
  const int full = mp();
  escape_from(kEndlessDungeonEntry);
  EXPECT_TRUE(sees_text("But you cannot use it here."));
  tap(kAnywhere);
  push_all({"footer_menu_1", "btn_modoru"});
  EXPECT_TRUE(can_walk());
  EXPECT_EQ(mp(), full);

  escape_from(kCaveEntry);
  wait(4);
  EXPECT_NE(map_kind(map()), MapKind::kDungeon);
  EXPECT_EQ(mp(), full - 3);
  EXPECT_TRUE(can_walk());
}

TEST_F(FieldMenu, EquipmentIsComparedAndAFullBagRefusesTheSwap) {
  while (add_to_bag(store, 107)) continue;
  open_in();
  push_all({"menu_char_window", "btn_menu_soubi", "menu_swaku0"});
  // The better weapon can't be put on, because the one taken off would need a place in the full
  // bag.
  push_text("(+10)");
  EXPECT_TRUE(sees_text("You can not have item more"));
  // One place is now free. The swap takes a weapon out of the bag and puts one in, so the place
  // stays free until the weapon is taken off below, which fills the bag again.
  take_from_bag(store, 1);
  push("item_btn.png");  // The refusal costs no tap of its own.
  EXPECT_EQ(store.get(key::pc_buki(kPino)), 107);
  push("menu_swaku0.png");
  EXPECT_TRUE(sees_text("(-10)"));
  push("soubi_hazusu.png");
  EXPECT_EQ(store.get(key::pc_buki(kPino)), 0);
  EXPECT_TRUE(item_max_check(store));
}

TEST_F(FieldMenu, ASaveIsReportedTruthfullyAndCannotBeInterrupted) {
  open_in();
  const MapPoint place = leader();
  push("footer_menu_6.png");
  // The save must fail openly: a message says so and all three places still read as empty.
  disk.full = true;
  push("save_btn.png", 2);
  wait(0.5);
  EXPECT_TRUE(sees_text("could not be saved"));
  EXPECT_EQ(labels("No Save").size(), 3);

  disk.full = false;
  push("save_btn.png", 2);
  // Pushed right after the save has begun. It must not lead to another page, so the message is
  // still there half a second later.
  push("footer_menu_1.png");
  wait(0.5);
  EXPECT_TRUE(sees_text("Save has been completed."));
  EXPECT_EQ(labels("No Save").size(), 2);
  // The second place was chosen, and the position of the leader is stored under its number.
  EXPECT_EQ(disk.content.at("posx_save2"), StoreValue(place.x));
}

TEST_F(FieldMenu, SettingsTakeEffectAtOnce) {
  // One below the highest volume: the first push reaches 10, where the music plays at 1. The next
  // one changes nothing and makes no sound.
  store.set(key::bgm_volume, 9);
  open_in();
  push_all({"footer_menu_5", "setting_btn1", "setting_btn1", "setting_btn1"});
  push("setting_btn3.png", 2);
  EXPECT_EQ(std::tuple(store.get(key::amove), store.get(key::kaiwa), store.get(key::at_wait)),
            std::tuple(0.18F, 0.05F, 0.8F));
  EXPECT_EQ(store.get(key::voice_cancel), 1);

  push_all({"btn_next", "setting_btn8"});
  EXPECT_EQ(audio.music_volume, 1);
  audio.effects.clear();
  push("setting_btn8_ng.png");
  EXPECT_EQ(store.get(key::bgm_volume), 10);
  EXPECT_TRUE(audio.effects.empty());

  push_all({"setting_btn6", "footer_menu_1", "footer_menu_5", "setting_btn7"});
  // The settings are on the disk without a visit to the page for saving.
  EXPECT_EQ(disk.content, store.snapshot());
  push_all({"footer_menu_1", "btn_modoru"});
  // The last setting moves the two map buttons: menu stands on the right at 255 and OK on the left
  // at 85, at the same height.
  EXPECT_EQ(buttons("btn_menu.png").at(0)->position(), engine::Vec2(255, 460));
  EXPECT_EQ(buttons("btn_ok.png").at(0)->position(), engine::Vec2(85, 460));
}

TEST_F(FieldMenu, CouponsArePagedLinkedAndUsedUp) {
  settings.coupons[9] = {"https://example.org/shop", "https://example.org/map"};
  open_in();
  push("footer_menu_4.png");
  EXPECT_FALSE(sees_button("btn_mae.png"));
  // The second gps_map lies behind the question whether to use up the coupon and must open
  // nothing, which is why just two pages are expected below.
  push_all({"btn_next", "coupont9", "coupon_url", "gps_map", "coupon_end", "gps_map", "btn_no"});
  EXPECT_EQ(device.opened_pages,
            (std::vector<std::string>{"https://example.org/shop", "https://example.org/map"}));

  push_all({"btn_menu_close", "coupont10"});
  EXPECT_FALSE(sees_button("coupon_url.png"));
  // Uses up coupons 10 and 1. With those gone, number 9 moves to the first page and no second page
  // is needed.
  push_all({"coupon_end", "btn_yes", "coupont1", "coupon_end", "btn_yes"});
  EXPECT_EQ(store.get(key::coupon_get(10)), 2);
  EXPECT_TRUE(sees_button("coupont9.png"));
  EXPECT_FALSE(sees_button("btn_next.png")) << "eight fit on one page";

  push_all({"btn_modoru", "coupont2"});
  EXPECT_TRUE(sees_text("no coupons"));
}

TEST_F(FieldMenu, TheTopPageLeadsToTheWebSiteTheShrineAndTheQuiz) {
  settings.product_page = "https://example.org/";
  open_in();
  push_all({"btn_menu_web", "btn_menu_gps"});
  wait(4);
  // The web button must leave the menu open, since the shrine button is pushed on the same page
  // right after it.
  EXPECT_EQ(device.opened_pages, std::vector<std::string>{"https://example.org/"});
  EXPECT_EQ(map(), 90);
  EXPECT_EQ(store.get(key::menu), 0);

  open_in();
  push("btn_menu_quiz.png");
  EXPECT_EQ(scene_id(), SceneId::kQuiz);
}

TEST_F(FieldMenu, RederivesAMembersStatsAndRestartsTheMusicOnRequest) {
  open_in();
  const std::string music = audio.music;
  Common(game()).bgm_select("bgm_quiz.mp3");
  // The value behind Ravin's highest HP is changed without telling the menu. Recalculating member
  // 2 must bring it to the screen as 34/77.
  store.set(key::old_hp(kRavin), 77);
  engine::for_each_shown<MenuLayer>(scene(), [](const MenuLayer& menu) {
    menu.Soubi_St_Set2(2);
    menu.QuizEnd();
  });
  EXPECT_TRUE(sees_text("34/77"));
  EXPECT_EQ(audio.music, music);
}

// A picture's size is its hit box, so a redrawn picture can make two buttons collide.
TEST_F(FieldMenu, NoTwoButtonsOfAPageOverlapOrLeaveTheScreen) {
  store.set(key::pc_abi(kPino, 1), 11);
  for (const int item : {1, 105, 107}) add_to_bag(store, item);
  for (const int english : {1, 0}) {
    store.set(key::english, english);
    open_in();
    // One continuous path through the menu: each picture is found on the page that the one before
    // it has opened, so an entry can't be moved or dropped alone.
    for (const char* way :
         {"menu_char_window", "btn_menu_soubi", "menu_swaku0", "btn_modoru", "menu_swaku5",
          "btn_modoru", "btn_menu_mahou", "footer_menu_4", "coupont1", "btn_menu_close", "btn_next",
          "btn_modoru", "footer_menu_5", "btn_next", "footer_menu_6", "footer_menu_1"}) {
      push_all({way});
      EXPECT_THAT(layout_faults(*this), testing::IsEmpty()) << "after " << way << " " << english;
    }
  }
}

// Whatever is touched in whatever order, the way back to the map stays open.
TEST_F(FieldMenu, RandomTouchesNeverStrandThePlayer) {
  for (const int item : {1, 4, 10, 14, 20}) add_to_bag(store, item, 9);
  for (const int item : {105, 107, 203, 503}) add_to_bag(store, item);
  for (const int ability : {4, 5, 11, 18}) store.set(key::abi_get(ability), true);
  open_in();
  // A fixed seed makes a failing run repeatable.
  base::Random finger(3);
  for (int touch = 0; touch < 3000; ++touch) {
    const engine::Vec2 point = finger.one_of(buttons())->screen_box().centre();
    // On the top page, known by its shrine button, some buttons leave the menu for the web, the
    // shrine or the quiz. They are recognised by their height alone, so these numbers must follow
    // when the buttons are moved.
    const bool leads_away = sees_button("btn_menu_gps.png") && (point.y > 900 || point.y == 260);
    // The tabs lie above 100 and are on the screen on many pages. Were they tapped as often as the
    // rest, the touches would seldom get deep into a page.
    const bool on_tab = point.y < 100;
    if (!leads_away && (!on_tab || finger.chance(20))) tap(point);
  }
  // The way out has to work from whatever page was reached: leave an enlarged picture, end a
  // message or prompt with two taps, go to a tab by its place, and close the menu with its back
  // button.
  wait(0.5);
  if (sees_button("btn_menu_zoom_out.png")) push("btn_menu_zoom_out.png");
  tap(kAnywhere);
  tap(kAnywhere);
  tap({72, 62});
  push("btn_modoru.png");
  EXPECT_TRUE(can_walk());
}

}  // namespace
}  // namespace tarnwick
