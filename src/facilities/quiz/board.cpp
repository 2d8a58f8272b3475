/*
 * Puts one text at a time on the board, either whole or typed out. Both ways go through show_only,
 * which empties the label in use and picks the window that belongs to the new one. For typing, a
 * timer then calls kaiwaupdate, which copies the typewriter's progress into current_ until the
 * text is complete.
 */
#include "facilities/quiz/board.h"

#include "core/ui/widgets.h"

namespace tarnwick::quiz {
namespace {

using engine::anchor::kBottomLeft;

const engine::TextStyle kHeadlineStyle{
    .size = 80, .box = {400, 200}, .align = engine::Align::kCentre};

}  // namespace

Board::Board(engine::Node& parent, engine::Seconds per_character)
    : Node(parent),
      per_character_(per_character),
      window_(add<engine::Sprite>({360, 600}, "mes_window2.png")),
      explanation_window_(add<engine::Sprite>({360, 500}, "quiz_setu_window.png")),
      speech_(ui::add_label(*this, {60, 470}, "", kSpeechStyle, kBottomLeft)),
      headline_(ui::add_label(*this, {160, 450}, "", kHeadlineStyle, kBottomLeft)),
      explanation_(ui::add_label(*this, {70, 40}, "", kExplanationStyle, kBottomLeft)) {
  // Brings the two windows into their first state, with the explanation's hidden.
  say("");
}

void Board::say(std::string_view line) { show_only(speech_, line); }
void Board::headline(std::string_view words) { show_only(headline_, words); }
void Board::type_question(std::string text) { type(speech_, std::move(text)); }
void Board::type_explanation(std::string text) { type(explanation_, std::move(text)); }

void Board::finish_typing() {
  // Without this check, the typewriter's old text would overwrite a line or headline shown since.
  if (!typing_.running()) return;
  typewriter_.finish();
  kaiwaupdate();
}

void Board::show_only(engine::Label& label, std::string_view text) {
  // A tick that came later would write the old text into the new label.
  typing_.stop();
  current_->set_text("");
  current_ = &label;
  label.set_text(text);
  explanation_window_.set_visible(&label == &explanation_);
  window_.set_visible(&label != &explanation_);
}

void Board::type(engine::Label& label, std::string text) {
  show_only(label, "");
  typewriter_.load(std::move(text));
  typing_.every(per_character_, [this] { kaiwaupdate(); });
}

void Board::kaiwaupdate() {
  typewriter_.advance();
  current_->set_text(typewriter_.shown());
  if (typewriter_.finished()) typing_.stop();
}

}  // namespace tarnwick::quiz
