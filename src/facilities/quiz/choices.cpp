/*
 * Builds the answer buttons once and their words anew for each question. Both take their positions
 * from kPlaces, so each choice lands on the button that reports it.
 */
#include "facilities/quiz/choices.h"

#include <fmt/core.h>

#include "core/ui/widgets.h"

namespace tarnwick::quiz {
namespace {

constexpr std::array<engine::Vec2, kChoiceCount> kPlaces{{{360, 400}, {360, 280}, {360, 160}}};
/// From the centre of a button to where its words begin.
constexpr engine::Vec2 kWordsOffset{-180, 3};

}  // namespace

Choices::Choices(engine::Node& parent, const std::function<void(int)>& on_choose)
    : Node(parent), buttons_(ui::add_hidden(*this)), words_(ui::add_hidden(*this)) {
  for (int choice = 1; choice <= kChoiceCount; ++choice) {
    // Choices count from 1 and places from 0: choice 3 uses kPlaces.at(2) and the picture name
    // quiz_select3.
    ui::add_button(buttons_, kPlaces.at(choice - 1), fmt::format("quiz_select{}", choice),
                   [on_choose, choice] { on_choose(choice); });
  }
}

void Choices::write(const Question& question) {
  words_.remove_children();
  for (int index = 0; index < kChoiceCount; ++index) {
    ui::add_label(words_, kPlaces.at(index) + kWordsOffset, question.choices.at(index),
                  kChoiceStyle, engine::anchor::kLeft);
  }
}

}  // namespace tarnwick::quiz
