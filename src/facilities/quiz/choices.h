// The three answer buttons of the quiz, and the choices written on them.
#pragma once

#include <functional>

#include "engine/label.h"
#include "facilities/quiz/questions.h"

namespace tarnwick::quiz {

inline const engine::TextStyle kChoiceStyle{.size = 25, .box = {480, 0}};

/// Buttons and words both start hidden.
class Choices : public engine::Node {
 public:
  /// `on_choose` gets a choice counted from 1.
  Choices(engine::Node& parent, const std::function<void(int choice)>& on_choose);

  void write(const Question& question);
  /// Shows or hides the buttons.
  void sentakusi_Visible(bool visible) { buttons_.set_visible(visible); }
  /// Shows or hides the words.
  void sentakusil_Visible(bool visible) { words_.set_visible(visible); }

 private:
  engine::Node& buttons_;
  engine::Node& words_;
};

}  // namespace tarnwick::quiz
