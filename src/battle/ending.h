// The end of a battle, a tap at a time: rewards and the way back, or the game-over picture.
#pragma once

#include <optional>

#include "battle/rules/victory.h"
#include "battle/screen.h"
#include "core/game.h"

namespace tarnwick::battle {

class Ending {
 public:
  Ending(Game& game, Fight& fight, Screen& screen) : game_(game), fight_(fight), screen_(screen) {}

  /// The fight must be decided.
  void start();
  void tap();

 private:
  void next_victory_page();
  void show_game_over();
  /// Leaves a lost battle for the title.
  void game_orver();
  /// Plays a jingle that no tap cuts short.
  void play_jingle(std::string_view sound, engine::Seconds length);
  void return_to_map();

  Game& game_;
  Fight& fight_;
  Screen& screen_;
  std::optional<Victory> victory_;
  engine::Timer jingle_{screen_};  ///< Taps are dropped while it runs.
};

}  // namespace tarnwick::battle
