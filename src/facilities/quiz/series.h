// A run of ten different questions of one level, and its score.
#pragma once

#include <vector>

#include "base/random.h"
#include "facilities/quiz/questions.h"

namespace tarnwick::quiz {

class Series {
 public:
  static constexpr int kLength = 10;

  /// No question is drawn yet.
  explicit Series(int level);

  /// Draws a question that this series has not asked.
  void mondai_no_set(base::Random& random);
  /// Scores a choice (from 1) for the current question and answers whether it was right.
  bool judge(int choice);

  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] const Question& question() const { return *question_; }
  /// How many have been drawn, the current one included.
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] bool at_last_question() const { return count_ == kLength; }
  [[nodiscard]] bool perfect() const { return score_ == kLength; }

 private:
  int level_;
  std::vector<const Question*> unasked_;
  const Question* question_ = nullptr;
  int count_ = 0;
  int score_ = 0;
};

}  // namespace tarnwick::quiz
