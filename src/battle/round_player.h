// Shows a round, beat by beat. It taps for the player at intervals, and a real tap can be sooner.
#pragma once

#include <deque>
#include <optional>

#include "battle/rules/round.h"
#include "battle/screen.h"
#include "core/common.h"

namespace tarnwick::battle {

class RoundPlayer {
 public:
  /// `on_end` runs when the fight is decided or the upkeep is done, with true if that has left a
  /// message for the player to tap away.
  RoundPlayer(Game& game, Fight& fight, Screen& screen, std::function<void(bool)> on_end);

  /// Every member must have an order.
  void start();
  /// Moves on, unless the present beat is still being shown.
  void tap();

 private:
  void advance();
  void play(const Beat& beat);
  void play_effect(const Beat& beat);
  void show_figures(const Beat& beat);
  void present(const Beat& beat);
  void finish();
  /// Lets taps through again after `wait`.
  void release_after(engine::Seconds wait);

  Common common_;
  Fight& fight_;
  Screen& screen_;
  std::function<void(bool)> on_end_;

  std::optional<Round> round_;
  std::deque<Beat> beats_;  ///< What is left of the present turn.
  bool busy_ = false;
  engine::Timer auto_mes_{screen_};   ///< Taps for the player.
  engine::Timer auto_mes2_{screen_};  ///< Lets taps through again.
  engine::Timer opening_{screen_};
};

}  // namespace tarnwick::battle
