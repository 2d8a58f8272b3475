/*
 * Reads the quiz table into one list that is built at the first call and lives until the program
 * ends, so pointers to its questions stay good. Each row is checked on the way in, and a
 * question's level and number also make the names of its voice clips.
 */
#include "facilities/quiz/questions.h"

#include <fmt/core.h>

#include "base/table.h"
#include "base/text.h"

namespace tarnwick::quiz {
namespace {

int ordinal(const base::Row& row, std::string_view column, int last) {
  const int value = row.integer(column);
  if (value < 1 || value > last) row.fail(fmt::format("\"{}\" must be 1 to {}", column, last));
  return value;
}

Question read_question(const base::Row& row) {
  Question question{.level = ordinal(row, "level", kLevelCount),
                    .number = row.integer("number"),
                    .text = row.text("question"),
                    .choices = {row.text("choice1"), row.text("choice2"), row.text("choice3")},
                    .answer = ordinal(row, "answer", kChoiceCount),
                    .praise = row.text("praise"),
                    .explanation = row.text("explanation"),
                    .line = row.line()};
  for (const auto name : base::words(row.cell("pictures"))) question.pictures.emplace_back(name);
  // QuizLayer looks up a place for each picture in an array of kMostPictures entries, so a third
  // name has to be stopped here.
  if (std::ssize(question.pictures) > kMostPictures) row.fail("there is room for two pictures");
  return question;
}

}  // namespace

// Level 2, number 7 gives qm2_7 here, and qa2_7 and qs2_7 below.
std::string Question::text_clip() const { return fmt::format("qm{}_{}", level, number); }
std::string Question::praise_clip() const { return fmt::format("qa{}_{}", level, number); }
std::string Question::explanation_clip() const { return fmt::format("qs{}_{}", level, number); }

const std::vector<Question>& all_questions() {
  static const auto questions = base::read_table("quiz/questions.tsv", read_question);
  return questions;
}

}  // namespace tarnwick::quiz
