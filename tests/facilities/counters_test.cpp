// Every page of every counter keeps its buttons apart and on the screen, in both languages, and no
// run of touches leaves the player stuck at a counter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/random.h"
#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "engine/button.h"
#include "support/layout.h"

namespace tarnwick {
namespace {

constexpr engine::Vec2 kAnywhere{20, 1250};

// The parameter is the value of key::english, 0 or 1. The fixture is itself the player, so the
// tests push, tap and read the store directly.
class Counters : public testing::TestWithParam<int>, public drive::Player {
 protected:
  Counters() {
    new_game();
    store.set(key::english, GetParam());
    store.set(key::story_flg, 50);
    store.set(key::gold, 500);
  }

  // Enters the map afresh, so one visit may follow another without closing the counter that is
  // still open.
  void visit(int entry, MapPoint at) {
    enter(MapKind::kTown, entry, at);
    step(Direction::kUp);
    push("btn_ok.png");
  }
  /// Pushes each picture in turn and looks at the page that it leads to.
  void walk(std::initializer_list<const char*> pictures) {
    // "anywhere" is the one entry that names no picture and taps a free spot instead. It is
    // compared as a string_view because == on two const char* would compare addresses.
    for (const char* picture : pictures) {
      if (std::string_view(picture) == "anywhere") {
        tap(kAnywhere);
      } else {
        push(picture);
      }
      look(picture);
    }
  }
  void look(std::string_view where) {
    EXPECT_THAT(layout_faults(*this), testing::IsEmpty()) << "after " << where;
  }
};

TEST_P(Counters, TheInnAndTheChurchKeepTheirButtonsApart) {
  store.set(key::member, 2);
  store.set(key::member_at(2), 2);
  store.set(key::now_hp(Character::kRavin), 0);
  visit(185, {888, 1008});
  walk({"anywhere"});
  visit(181, {648, 960});
  walk({"shop_heal.png", "sc_btn2.png"});
}

TEST_P(Counters, TheShopsKeepTheirButtonsApart) {
  visit(183, {648, 912});
  walk({"shop_buy.png", "item_btn.png", "item_btn_pushed.png"});
  // The number of taps that the text needs isn't fixed here, so tapping goes on until the question
  // with its yes button is up.
  tap_until([&] { return sees_button("btn_yes.png"); });
  walk({"btn_yes.png", "btn_yes.png", "sc_btn1.png", "anywhere", "btn_yes.png", "shop_sell.png",
        "shop_tab12.png"});
  visit(184, {648, 912});
  walk({"shop_buy.png", "item_btn.png", "item_btn_pushed.png", "no1.png"});
}

// Quest 4 is marked as achieved before the visit, and the fourth entry of the board is then opened
// to look at that state of the page.
TEST_P(Counters, TheQuestBoardKeepsItsButtonsApart) {
  store.set(key::quest(4), 1);
  visit(182, {696, 960});
  walk({"btn_yes.png"});
  push("quest_btn.png", 4);
  look("an achieved quest");
}

TEST_P(Counters, TheShrineKeepsItsButtonsApart) {
  store.set(key::gps_point, 3);
  visit(9000, {552, 1632});
  tap_until([&] { return sees_button("gps_using.png"); });
  walk({"gps_using.png", "btn_next.png", "btn_next.png", "gps_point18.png", "btn_gps.png"});
  walk({"btn_no.png", "btn_modoru.png", "btn_modoru.png", "gps_itemlist.png"});
}

TEST_P(Counters, TheQuizCornerKeepsItsButtonsApart) {
  // One course counts as cleared, so the list of courses is looked at with a cleared and an
  // uncleared course side by side.
  store.set(key::quiz_lv(1), 1);
  enter(SceneId::kQuiz);
  walk({"btn_start.png", "quiz_lv1.png"});
  EXPECT_TRUE(wait_until([&] { return sees_button("quiz_select1.png"); }, 2.1));
  walk({"quiz_select1.png", "quiz_btn_comme.png"});
  // Question 1 was answered above, with a look at its commentary, so nine rounds remain to reach
  // ten. Whether the answers are right doesn't matter here.
  for (int question = 2; question <= 10; ++question) {
    push("quiz_btn_next.png");
    EXPECT_TRUE(wait_until([&] { return sees_button("quiz_select1.png"); }, 2.1));
    push("quiz_select2.png");
  }
  walk({"quiz_btn_reslt.png"});
  // The result is announced with a delay, and a look before it is over would examine the wrong
  // page.
  wait(4.1);
  look("the result");
}

// Gives each counter a thousand random touches and then tries to walk away. The store isn't reset
// between counters, so gold and bag carry over from one to the next.
TEST_P(Counters, RandomTouchesNeverStrandThePlayer) {
  store.set(key::member, 2);
  store.set(key::member_at(2), 2);
  store.set(key::now_hp(Character::kRavin), 0);
  store.set(key::gps_point, 5);
  store.set(key::quest(4), 1);
  for (const int item : {1, 4, 105, 203}) add_to_bag(store, item, 3);
  const std::pair<int, MapPoint> counters[] = {{185, {888, 1008}}, {181, {648, 960}},
                                               {183, {648, 912}},  {184, {648, 912}},
                                               {182, {696, 960}},  {9000, {552, 1632}}};
  // The seeds are 1 and 2 for the two languages, so a failing run can be repeated exactly. One
  // generator serves all counters, and changing the touches at one changes those at the later
  // ones.
  base::Random finger(GetParam() + 1);
  for (const auto& [entry, at] : counters) {
    visit(entry, at);
    for (int touch = 0; touch < 1000; ++touch) {
      // The list is fetched anew for each touch, since the last tap may have replaced the page and
      // its buttons.
      std::vector<engine::Button*> shown = buttons();
      // The menu button would lead from the counter into the field menu, so it is left out.
      std::erase_if(
          shown, [](const engine::Button* one) { return one->normal_picture() == "btn_menu.png"; });
      // The test for an empty list comes first, because one_of() needs something to choose from.
      // The occasional free tap moves on texts that have no button.
      if (shown.empty() || finger.chance(10)) {
        tap(kAnywhere);
        wait(0.3);
        continue;
      }
      if (finger.chance(3)) wait(2);
      tap(finger.one_of(shown)->screen_box().centre());
    }
    // Looks for a way out as a player would: the back button first, then a no to an open question,
    // then a tap to end a text. A hundred tries bound the search, so a dead end fails below with a
    // description of the screen.
    for (int tries = 0; tries < 100 && !can_walk(); ++tries) {
      if (sees_button("btn_modoru.png")) {
        push("btn_modoru.png");
      } else if (sees_button("btn_no.png")) {
        push("btn_no.png");
      } else {
        tap(kAnywhere);
        wait(1);
      }
    }
    EXPECT_TRUE(can_walk()) << "at " << entry << "\n" << describe_screen();
    EXPECT_GE(store.get(key::gold), 0);
    EXPECT_LE(bag_items(store).size(), store.get(key::max_item));
  }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, Counters, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 1 ? std::string("English")
                                                  : std::string("Japanese");
                         });

}  // namespace
}  // namespace tarnwick
