/*
 * Runs a visit to the quiz as a chain of button handlers and timers. The welcome gives way to the
 * courses, and a chosen course creates the Series that the later steps share. A question passes
 * from jingle to call to open choices; the answer then brings up the buttons that lead on, and
 * after the tenth a drum roll leads to the result and back to the courses. series_ is empty until
 * PushLv has run, so the asking and answering steps must not be reached by another way.
 */
#include "facilities/quiz/quiz_layer.h"

#include <fmt/core.h>

#include <array>

#include "core/departure.h"
#include "core/keys.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "core/ui/widgets.h"
#include "engine/scene.h"
#include "facilities/quiz/prizes.h"
#include "menu/gold_layer.h"

namespace tarnwick {
namespace {

using engine::Place;
using engine::Sprite;
using quiz::Mood;

// The host's lines in the catalogue.
constexpr std::array kOpeningLines = {600, 601, 602, 603, 612, 613, 614};
constexpr int kChooseCourse = 604;
constexpr int kRight = 605;
constexpr int kWrong = 606;
constexpr int kResult = 607;
constexpr std::array<int, quiz::kLevelCount> kCleared = {608, 609, 610};
constexpr int kTryAgain = 611;

constexpr const char* kNoRoomForPrize =
    "全問正解！でも、持ち物がいっぱいみたい。  \n"
    "賞品は取っておくから、  \n"
    "整理してからまた挑戦してね！";

constexpr std::string_view kMusic = "bgm_quiz.mp3";
constexpr engine::Seconds kJingleTime = 1;
constexpr engine::Seconds kCallTime = 1;
constexpr engine::Seconds kDrumRollTime = 4;

constexpr std::array<Place, quiz::kLevelCount> kCoursePlaces{{{130, 280}, {360, 280}, {590, 280}}};
constexpr std::array<Place, quiz::kMostPictures> kPicturePlaces{{{150, 900}, {570, 900}}};
constexpr Place kLeftButton{130, 170};
constexpr Place kMiddleButton{360, 170};
constexpr Place kRightButton{590, 170};
constexpr float kCourseStampScale = 0.62F;

const std::string& host_line(int number) { return catalogue_text(number).japanese; }

/// The typewriter moves three bytes a tick in Japanese and one in English, and every character of
/// the quiz is three bytes long.
engine::Seconds time_per_character(const Store& store) { return is_english(store) ? 0.3 : 0.1; }

}  // namespace

std::unique_ptr<engine::Scene> QuizLayer::createScene(Game& game) {
  auto scene = std::make_unique<engine::Scene>(game.director);
  scene->add<QuizLayer>({}, game);
  scene->add<GoldLayer>({}, game);
  return scene;
}

QuizLayer::QuizLayer(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      host_(add<quiz::Host>({360, 850})),
      page_(add()),
      choices_(add<quiz::Choices>({}, [this](int choice) { PushQbtn(choice); })),
      board_(add<quiz::Board>({}, time_per_character(game.store))) {
  // The host, page, choices and board were added before this picture, so it needs the negative z
  // to lie behind them.
  add<Sprite>({360, 640, /*z=*/-1}, "quiz_back.jpg");
  add<Sprite>({360, 1125}, "obi_quiz.png");
  ui::add_button(*this, {130, 38}, "btn_modoru", [this] { PushReturn(); });
  listen({.began = [this](engine::Vec2) { onTouchBegan(); }});
  // Comes last because it fills page_ and writes on board_.
  quiz_start();
}

void QuizLayer::quiz_start() {
  common_.bgm_select(kMusic);
  ui::add_button(page_, {360, 350}, "btn_start", [this] { PushStart(); });
  say_opening_line();
}

void QuizLayer::onTouchBegan() {
  // While the welcome lasts a touch brings its next line. The bound matters, since
  // say_opening_line reads the array with at(), which throws past the end.
  if (opening_line_ < kOpeningLines.size()) say_opening_line();
  board_.finish_typing();
}

void QuizLayer::say_opening_line() {
  board_.say(host_line(kOpeningLines.at(opening_line_)));
  // The text is looked up before the step and the clip named after it, as lines count from 0 and
  // clips from 1: the first call shows 600 with quiz_op1, the seventh 614 with quiz_op7.
  ++opening_line_;
  speak_or_chime(fmt::format("quiz_op{}", opening_line_));
}

void QuizLayer::PushStart() {
  // Ends the welcome, however far it got, so that later touches no longer bring up its lines.
  opening_line_ = kOpeningLines.size();
  board_.say(host_line(kChooseCourse));
  page_.remove_children();
  for (int level = 1; level <= quiz::kLevelCount; ++level) {
    // Levels count from 1 and the places from 0. The handler copies level, since the loop variable
    // is gone by the time of a tap.
    auto& course = ui::add_button(page_, kCoursePlaces.at(level - 1),
                                  fmt::format("quiz_lv{}", level), [=, this] { PushLv(level); });
    if (game_.store.get(key::quiz_lv(level)) == 1) {
      course.add<Sprite>({}, "quiz_stamp_ok.png").set_scale(kCourseStampScale);
    }
  }
}

void QuizLayer::PushReturn() {
  common_.se_select(sound::kRefusal);
  hush();
  return_from_room(game_);
}

void QuizLayer::PushLv(int level) {
  // Replaces any earlier series, so the count, the score and the set of unasked questions all
  // start afresh.
  series_.emplace(level);
  PushNext();
}

// The level is copied out as an int before PushLv destroys the series it came from.
void QuizLayer::PushFirst() { PushLv(series_->level()); }

void QuizLayer::PushNext() {
  // Has to come before the headline, which shows the count that the draw has just raised: the
  // first draw makes it 1.
  series_->mondai_no_set(game_.random);
  hush();
  page_.remove_children();
  board_.headline(fmt::format("第{}問", series_->count()));
  se_start();
}

void QuizLayer::se_start() {
  host_.appear(Mood::kAsking);
  common_.se_select("se_quiz_zyazyan.mp3");
  // With a second for the jingle and another for the call, the question opens two seconds after
  // PushNext. page_ stays empty meanwhile, so no button on it can start a second chain of timers.
  after(kJingleTime, [this] { se_end(); });
}

void QuizLayer::se_end() {
  speak_or_chime("qm_start");
  after(kCallTime, [this] { voice_start(); });
}

void QuizLayer::voice_start() {
  common_.voice_select(series_->question().text_clip());
  voice_end();  // The player need not hear the host out.
}

void QuizLayer::voice_end() {
  mondai_set();
  choices_.sentakusi_Visible(true);
}

void QuizLayer::mondai_set() {
  const quiz::Question& question = series_->question();
  board_.type_question(question.text);
  choices_.write(question);
  choices_.sentakusil_Visible(true);
  // read_question lets no more than kMostPictures names through, so at() finds a place for each.
  // The pictures hang on page_ and go with its buttons once the answer is given.
  for (size_t index = 0; index < question.pictures.size(); ++index) {
    page_.add<Sprite>(kPicturePlaces.at(index), question.pictures[index]);
  }
}

void QuizLayer::PushQbtn(int choice) {
  // Each right call adds a point, so a question must be judged once; hiding the choices straight
  // away keeps a second tap from scoring.
  const bool right = series_->judge(choice);
  choices_.sentakusi_Visible(false);
  choices_.sentakusil_Visible(false);
  board_.headline(host_line(right ? kRight : kWrong));
  host_.appear(right ? Mood::kDelighted : Mood::kSorry);
  common_.se_select(right ? "se_quiz_ok.mp3" : "se_quiz_ng.mp3");
  hush();
  if (right) common_.voice_select(series_->question().praise_clip());
  show_ways_on();
  // Added after show_ways_on, which empties page_ first. PushComme calls show_ways_on again and
  // adds no such button, so the explanation is offered once per question.
  ui::add_button(page_, kRightButton, "quiz_btn_comme", [this] { PushComme(); });
}

void QuizLayer::PushComme() {
  board_.type_explanation(series_->question().explanation);
  common_.voice_select(series_->question().explanation_clip());
  show_ways_on();
}

void QuizLayer::PushReslt() {
  board_.headline(host_line(kResult));
  page_.remove_children();
  host_.hide();
  hush();
  common_.se_select("se_quiz_drum.mp3");
  after(kDrumRollTime, [this] { mondai_end(); });
}

void QuizLayer::mondai_end() {
  const int level = series_->level();
  const bool perfect = series_->perfect();
  common_.se_select("se_quiz_stamp.mp3");
  host_.appear(perfect ? Mood::kDelighted : Mood::kSorry);
  page_.add<Sprite>({360, 300}, perfect ? "quiz_stamp_ok.png" : "quiz_stamp_ng.png");
  ui::add_button(page_, kLeftButton, "quiz_btn_couse", [this] { PushCouse(); });
  // Nine right out of ten ends in the first branch, and award_prize is not even asked. After a
  // perfect series its answer decides between the course's closing words and the message about a
  // full bag.
  if (!perfect) {
    board_.say(host_line(kTryAgain));
  } else if (quiz::award_prize(game_, level)) {
    board_.say(host_line(kCleared.at(level - 1)));
    common_.voice_select(fmt::format("qm_end{}", level));
  } else {
    board_.say(kNoRoomForPrize);
  }
}

void QuizLayer::PushCouse() {
  PushStart();
  common_.bgm_select(kMusic);
}

void QuizLayer::show_ways_on() {
  page_.remove_children();
  // After the ninth question the count is 9 and the way on is another question; after the tenth it
  // is 10 and only the result is offered, so a series never draws an eleventh.
  if (series_->at_last_question()) {
    ui::add_button(page_, kLeftButton, "quiz_btn_reslt", [this] { PushReslt(); });
  } else {
    ui::add_button(page_, kLeftButton, "quiz_btn_next", [this] { PushNext(); });
  }
  ui::add_button(page_, kMiddleButton, "quiz_btn_first", [this] { PushFirst(); });
}

void QuizLayer::speak_or_chime(const std::string& clip) const {
  // The fallback adds the extension itself: qm_start becomes qm_start.mp3.
  if (!common_.voice_select(clip)) common_.se_select(clip + ".mp3");
}

void QuizLayer::hush() const { common_.voice_select("se_muon"); }

}  // namespace tarnwick
