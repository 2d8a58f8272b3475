/*
 * Tests the quiz both by drawing questions from a Series directly and by playing it on the screen.
 * The player in the fixture finds the shown question by its text among all questions and so knows
 * which answer is right. A game runs in a fixed order: start_course(), then answer_all(), which
 * reads and answers ten questions, then hear_result(), which waits for the announcement. What was
 * won is read from the store as gold, bag places and the quiz_lv flag of the course.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "base/files.h"
#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "facilities/quiz/prizes.h"
#include "facilities/quiz/series.h"

namespace tarnwick::quiz {
namespace {

// The robe is the prize of course 2 and the water that of course 3. The rod is mere filler for the
// bag.
constexpr int kRobe = 209;
constexpr int kWater = 21;
constexpr int kRod = 101;

TEST(QuizSeries, NeverRepeatsAQuestionAndCanDrawEveryOne) {
  base::Random random(1);
  std::set<const Question*> ever;
  for (int round = 0; round < 60; ++round) {
    // The level runs in a circle: round 0 plays level 1, and round kLevelCount plays level 1
    // again.
    Series series(1 + round % kLevelCount);
    // The set lives for one series, as a question may return in a later one. It holds addresses,
    // so two questions with equal text would still count as two.
    std::set<const Question*> asked;
    while (!series.at_last_question()) {
      series.mondai_no_set(random);
      EXPECT_EQ(series.question().level, series.level());
      EXPECT_TRUE(asked.insert(&series.question()).second);
    }
    ever.merge(asked);
  }
  EXPECT_EQ(ever.size(), all_questions().size());
}

class QuizTest : public testing::Test, public drive::Player {
 protected:
  QuizTest() { new_game(); }

  // Adds rods until add_to_bag() refuses one, so it works for whatever the bag already holds.
  void fill_bag() {
    while (add_to_bag(store, kRod)) {
    }
  }

  void start_course(int level) {
    enter(SceneId::kQuiz);
    push("btn_start.png");
    push(fmt::format("quiz_lv{}.png", level));
  }

  /// Waits for the question, taps it whole and recognises it as a player would.
  const Question& read_question() {
    EXPECT_TRUE(wait_until([&] { return sees_button("quiz_select1.png"); }, 2.1));
    tap({360, 1000});
    for (const Question& question : all_questions()) {
      if (sees_text(question.text)) return question;
    }
    // The function returns a reference and has nothing to refer to here, so it throws instead of
    // recording a failed check.
    throw drive::Failure("no question is shown");
  }

  void answer(bool rightly) {
    const int right = read_question().answer;
    // A wrong answer is the choice after the right one, going round at the end: right 1 gives 2,
    // and right equal to kChoiceCount gives 0 + 1 = 1.
    push(fmt::format("quiz_select{}.png", rightly ? right : right % kChoiceCount + 1));
    EXPECT_EQ(sees_text("不正解"), !rightly);
  }

  /// Answers ten questions, of which the first `wrong` wrongly.
  void answer_all(int wrong = 0) {
    // With wrong = 1 question 1 is missed and 2 to 10 are right. The next button is pushed between
    // questions only, and after the tenth it must be gone.
    for (int count = 1; count <= Series::kLength; ++count) {
      if (count > 1) push("quiz_btn_next.png");
      EXPECT_TRUE(sees_text(fmt::format("第{}問", count)));
      answer(count > wrong);
    }
    EXPECT_FALSE(sees_button("quiz_btn_next.png"));
  }

  void hear_result() {
    push("quiz_btn_reslt.png");
    wait(4.1);
  }
};

TEST_F(QuizTest, OnlyTheFirstPerfectSeriesIsPaid) {
  const int gold = store.get(key::gold);
  start_course(1);
  answer_all(/*wrong=*/1);
  hear_result();
  EXPECT_TRUE(sees_text("残念") && sees_picture("quiz_stamp_ng.png"));
  EXPECT_EQ(store.get(key::gold), gold);

  // Both rounds are perfect and both must end at gold + 1000, so the second one pays nothing. The
  // stamp in the list of courses is there only in the second round.
  for (const bool cleared_before : {false, true}) {
    push("quiz_btn_couse.png");
    EXPECT_EQ(sees_picture("quiz_stamp_ok.png"), cleared_before);
    push("quiz_lv1.png");
    answer_all();
    hear_result();
    EXPECT_TRUE(sees_text("初級コースクリア") && sees_picture("quiz_stamp_ok.png"));
    EXPECT_TRUE(sees_text(std::to_string(gold + 1000)));
  }
  // Reading the values again after a restart shows that the prize reached the disk.
  restart();
  EXPECT_EQ(store.get(key::gold), gold + 1000);
  EXPECT_EQ(store.get(key::quiz_lv(1)), 1);
}

TEST_F(QuizTest, StartingOverForgetsTheScoreSoFar) {
  start_course(2);
  answer(true);
  push("quiz_btn_first.png");
  // The wrong answer in this abandoned series must not count against the perfect one that follows,
  // or the robe would be withheld.
  answer_all(/*wrong=*/1);
  push("quiz_btn_first.png");
  answer_all();
  hear_result();
  EXPECT_TRUE(bag_place_of(store, kRobe));
}

TEST_F(QuizTest, APrizeThatFindsNoRoomStaysToBeWon) {
  fill_bag();
  // The bag is full again for the second course: taking out one rod frees a place, and the robe
  // fills it.
  for (const auto& [level, prize] : {std::pair{2, kRobe}, std::pair{3, kWater}}) {
    const auto bag = bag_items(store);
    start_course(level);
    answer_all();
    hear_result();
    EXPECT_TRUE(sees_text("持ち物がいっぱい"));
    EXPECT_EQ(bag_items(store), bag);

    take_from_bag(store, *bag_place_of(store, kRod));
    // Pays the prize directly instead of playing the ten questions again, now that there is room.
    EXPECT_TRUE(award_prize(game(), level));
    EXPECT_EQ(bag_items(store).back(), prize);
  }
  EXPECT_EQ(store.get(key::stock_item(kWater)), 5);
}

TEST_F(QuizTest, TheWaterTopsUpItsStackEvenInAFullBag) {
  // The water adds five pieces up to a limit of nine: 2 + 5 = 7, while 7 + 5 = 12 is cut to 9. A
  // stack already at 9 gains nothing, yet the course still counts as won.
  for (const auto& [before, after] : {std::pair{2, 7}, std::pair{7, 9}, std::pair{9, 9}}) {
    new_game();
    add_to_bag(store, kWater, before);
    fill_bag();
    EXPECT_TRUE(award_prize(game(), 3));
    EXPECT_EQ(store.get(key::quiz_lv(3)), 1);
    EXPECT_EQ(store.get(key::stock_item(kWater)), after);
  }
}

TEST_F(QuizTest, TextsAreTypedAndSpokenUntilTheNextPage) {
  // Empty files stand in for the recordings, so that a clip of each name exists in the writable
  // folder.
  for (const Question& each : all_questions()) {
    for (const auto& clip : {each.text_clip(), each.praise_clip(), each.explanation_clip()}) {
      ASSERT_TRUE(base::write_file(platform.writable_folder + clip + ".mp3", ""));
    }
  }
  const auto speaks = [&](const std::string& clip) { return audio.voice.ends_with(clip + ".mp3"); };
  start_course(3);
  const Question& question = read_question();
  EXPECT_TRUE(speaks(question.text_clip()));
  push(fmt::format("quiz_select{}.png", question.answer));
  EXPECT_TRUE(speaks(question.praise_clip()));

  push("quiz_btn_comme.png");
  EXPECT_TRUE(speaks(question.explanation_clip()));
  wait(1);
  // Fifteen bytes are five kana or kanji of three bytes each in UTF-8. A length that isn't a
  // multiple of three could cut such a character in half.
  const std::string opening = question.explanation.substr(0, 15);
  EXPECT_TRUE(sees_text(opening));
  EXPECT_FALSE(sees_text(question.explanation));

  push("quiz_btn_next.png");
  wait(1);
  tap({360, 1000});
  EXPECT_EQ(audio.voice, "");
  EXPECT_FALSE(sees_text(opening));
  EXPECT_TRUE(sees_text("第2問"));
}

TEST_F(QuizTest, LeavingDuringTheDrumRollWinsNothing) {
  enter(MapKind::kTown, 3);
  game().map.call(&MapHooks::quiz_room);
  start_course(2);
  answer_all();
  push("quiz_btn_reslt.png");
  // Less than the 4.1 seconds after which the result is out. The five seconds after leaving go
  // past that moment, so an announcement still pending would show up in the checks.
  wait(3.5);
  push("btn_modoru.png");
  wait(5);
  EXPECT_EQ(scene_id(), SceneId::kTown);
  EXPECT_EQ(store.get(key::quiz_lv(2)), 0);
  EXPECT_NE(audio.music, "bgm_quiz.mp3");
}

}  // namespace
}  // namespace tarnwick::quiz
