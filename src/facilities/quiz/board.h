// The quiz corner's words: the host's lines, a headline or an explanation, one at a time.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/typewriter.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace tarnwick::quiz {

inline const engine::TextStyle kSpeechStyle{.size = 25, .box = {600, 200}};
inline const engine::TextStyle kExplanationStyle{.size = 30, .box = {600, 700}};

/// Whatever it is told to show replaces what it showed, and ends any typing.
class Board : public engine::Node {
 public:
  Board(engine::Node& parent, engine::Seconds per_character);

  void say(std::string_view line);
  /// A word or two in large letters.
  void headline(std::string_view words);
  void type_question(std::string text);
  void type_explanation(std::string text);
  /// Shows the whole of a text that is being typed.
  void finish_typing();

 private:
  void show_only(engine::Label& label, std::string_view text);
  void type(engine::Label& label, std::string text);
  void kaiwaupdate();

  engine::Seconds per_character_;
  engine::Sprite& window_;
  engine::Sprite& explanation_window_;
  engine::Label& speech_;
  engine::Label& headline_;
  engine::Label& explanation_;
  engine::Label* current_ = &speech_;
  Typewriter typewriter_;
  engine::Timer typing_{*this};
};

}  // namespace tarnwick::quiz
