// The quiz corner, a scene of its own: the host's welcome, the choice of a course, a series of ten
// questions and its result.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/common.h"
#include "core/game.h"
#include "facilities/quiz/board.h"
#include "facilities/quiz/choices.h"
#include "facilities/quiz/host.h"
#include "facilities/quiz/series.h"

namespace tarnwick {

class QuizLayer : public engine::Node {
 public:
  /// The quiz under the money header.
  [[nodiscard]] static std::unique_ptr<engine::Scene> createScene(Game& game);

  QuizLayer(engine::Node& parent, Game& game);

 private:
  void quiz_start();
  void onTouchBegan();
  void say_opening_line();
  void PushStart();
  void PushReturn();

  // Asking: the question's number and a jingle, the host's call, then the question itself.
  void PushLv(int level);
  void PushNext();
  void PushFirst();
  void se_start();
  void se_end();
  void voice_start();
  /// Opens the question for an answer.
  void voice_end();
  /// Shows its text, choices and pictures.
  void mondai_set();

  // After the answer.
  void PushQbtn(int choice);
  void PushComme();
  void PushReslt();
  void mondai_end();
  void PushCouse();

  /// Leaves only the buttons that go on with the series or start it again.
  void show_ways_on();
  /// Plays the clip, or the short tune of the same name while voices are off or not installed.
  void speak_or_chime(const std::string& clip) const;
  void hush() const;

  Game& game_;
  Common common_{game_};
  quiz::Host& host_;
  engine::Node& page_;  ///< The buttons, pictures and stamps of the moment.
  quiz::Choices& choices_;
  quiz::Board& board_;
  std::optional<quiz::Series> series_;
  /// The welcome's next line; past its end once the welcome is over or skipped.
  size_t opening_line_ = 0;
};

}  // namespace tarnwick
