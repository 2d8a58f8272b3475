/*
 * Deals out one level's questions in random order and keeps the score.
 */
#include "facilities/quiz/series.h"

#include "base/log.h"

namespace tarnwick::quiz {

Series::Series(int level) : level_(level) {
  for (const Question& question : all_questions()) {
    if (question.level == level) unasked_.push_back(&question);
  }
}

void Series::mondai_no_set(base::Random& random) {
  question_ = random.one_of(unasked_);
  // Each pointer is in the list once, so this takes out just the question drawn, and it cannot
  // come up again.
  std::erase(unasked_, question_);
  ++count_;
  base::log_debug("mondai_no_set {}", question_->number);
}

bool Series::judge(int choice) {
  const bool right = choice == question_->answer;
  if (right) ++score_;
  return right;
}

}  // namespace tarnwick::quiz
