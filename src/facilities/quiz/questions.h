// The quiz corner's three courses and their questions, which are Japanese in both languages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/data.h"

namespace tarnwick::quiz {

inline constexpr int kLevelCount = 3;
inline constexpr int kChoiceCount = 3;
inline constexpr int kMostPictures = 2;

/// A row of data/quiz/questions.tsv.
struct Question {
  int level = 0;   ///< 1 beginner, 2 intermediate, 3 advanced.
  int number = 0;  ///< From 1 within its level, in the order of the file.
  std::string text;
  std::array<std::string, kChoiceCount> choices;
  int answer = 0;      ///< The right choice, counted from 1.
  std::string praise;  ///< Spoken after a right answer, never shown.
  std::string explanation;
  std::vector<std::string> pictures;  ///< Left of the host, then right of her.
  base::Line line;

  [[nodiscard]] std::string text_clip() const;
  [[nodiscard]] std::string praise_clip() const;
  [[nodiscard]] std::string explanation_clip() const;
};

/// The questions of all levels.
[[nodiscard]] const std::vector<Question>& all_questions();

}  // namespace tarnwick::quiz
