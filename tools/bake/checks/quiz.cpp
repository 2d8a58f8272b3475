/*
 * Checks the quiz corner in two passes. The first goes through the questions in table order,
 * laying out their texts with the real typeface and styles to see that they fit, and counting them
 * by level. The second looks for the fixed pictures and sounds and for the host's frames. Problems
 * are gathered in the report, and neither pass depends on the other's outcome.
 */
#include "bake/checks/quiz.h"

#include <algorithm>
#include <set>

#include "bake/checks/assets.h"
#include "base/text.h"
#include "engine/text_layout.h"
#include "engine/typeface.h"
#include "facilities/quiz/board.h"
#include "facilities/quiz/choices.h"
#include "facilities/quiz/host.h"
#include "facilities/quiz/series.h"

namespace bake {

using namespace tarnwick::quiz;

namespace {

constexpr std::string_view kAsker = "the quiz corner";
constexpr std::array kButtons = {"btn_start",      "quiz_lv1",       "quiz_lv2",
                                 "quiz_lv3",       "quiz_select1",   "quiz_select2",
                                 "quiz_select3",   "quiz_btn_next",  "quiz_btn_first",
                                 "quiz_btn_comme", "quiz_btn_reslt", "quiz_btn_couse"};
constexpr std::array kPictures = {"quiz_back.jpg",     "obi_quiz.png",      "mes_window2.png",
                                  "quiz_stamp_ok.png", "quiz_stamp_ng.png", "quiz_setu_window.png"};
// Stems only; ".mp3" is added when they are looked for.
constexpr std::array kSounds = {"bgm_quiz",     "qm_start",     "quiz_op1",        "quiz_op2",
                                "quiz_op3",     "quiz_op4",     "quiz_op5",        "quiz_op6",
                                "quiz_op7",     "se_quiz_ok",   "se_quiz_zyazyan", "se_quiz_ng",
                                "se_quiz_drum", "se_quiz_stamp"};

/// The room that a window or a button has for a text.
struct Room {
  // Names the text in the problem message, such as "choice".
  std::string_view what;
  engine::TextStyle style;
  size_t lines;
};

void check_text(const Question& question, std::string_view text, const Room& room,
                engine::Typeface& typeface, Report& report) {
  const std::string place = question.line.place();
  for (const base::Character& each : base::characters(text)) {
    // In UTF-8 a kana takes three bytes and an ASCII letter one, so "A" is reported even if the
    // typeface can draw it.
    if (each.bytes.size() != 3 || !typeface.has_glyph(each.code)) {
      report.problem("{}: \"{}\" is no full-width character of the typeface", place, each.bytes);
    }
  }
  // Emptiness is tested first, so an empty text is reported without being laid out.
  if (text.empty() || engine::lay_out(text, room.style, typeface).lines.size() > room.lines) {
    report.problem("{}: the {} must take 1 to {} lines", place, room.what, room.lines);
  }
}

void check_questions(const Folders& folders, Report& report) {
  engine::Typeface typeface(folders.assets / "typeface.ttf");
  std::array<int, kLevelCount> counts{};
  for (const Question& question : all_questions()) {
    const std::string place = question.line.place();
    // Numbers must run 1, 2, 3 within a level, in table order. After 1, 2, 4 the third is reported
    // as number 3, and a following 5 as number 4, so one gap marks all that come after it. A level
    // outside 1 to kLevelCount makes at() throw.
    if (const int expected = ++counts.at(question.level - 1); question.number != expected) {
      report.problem("{}: this is number {} of its level", place, expected);
    }
    check_text(question, question.text, {"question", kSpeechStyle, 5}, typeface, report);
    check_text(question, question.explanation, {"explanation", kExplanationStyle, 8}, typeface,
               report);
    for (const std::string& choice : question.choices) {
      check_text(question, choice, {"choice", kChoiceStyle, 1}, typeface, report);
    }
    // A set keeps equal choices once, so its size falls short when two are the same.
    if (std::set(question.choices.begin(), question.choices.end()).size() != kChoiceCount) {
      report.problem("{}: two choices are the same", place);
    }
    if (question.praise.empty()) report.problem("{}: the praise is missing", place);
    // Here the question's own row is the asker, not the quiz corner as a whole.
    for (const std::string& name : question.pictures) require_picture(name, place, folders, report);
  }
  // The smallest count decides, so this is reported once, however many levels fall short.
  if (std::ranges::min(counts) < Series::kLength) {
    report.problem("quiz/questions.tsv: every level needs {} questions", Series::kLength);
  }
}

}  // namespace

void check_quiz(const Folders& folders, Report& report) {
  check_questions(folders, report);
  // A std::string, not a const char*, so that + can join the ending to it.
  for (const std::string name : kButtons) {
    require_picture(name + ".png", kAsker, folders, report);
    require_picture(name + "_pushed.png", kAsker, folders, report);
  }
  for (const char* name : kPictures) require_picture(name, kAsker, folders, report);
  for (const Mood mood : {Mood::kAsking, Mood::kDelighted, Mood::kSorry}) {
    // The names are taken from the host's own frames, so a change there needs no second list here.
    for (const engine::Frame& frame : host_frames(mood)) {
      require_picture(frame.picture, kAsker, folders, report);
    }
  }
  for (const std::string name : kSounds) require_sound(name + ".mp3", kAsker, folders, report);
}

}  // namespace bake
