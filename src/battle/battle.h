// The battle scene. It reads its hand-over from the store, and passes the lead between the command
// input, the round and the ending.
#pragma once

#include <memory>

#include "battle/command_input.h"
#include "battle/ending.h"
#include "battle/phase.h"
#include "battle/round_player.h"
#include "engine/scene.h"

namespace tarnwick {

class Battle : public engine::Scene {
 public:
  [[nodiscard]] static std::unique_ptr<Battle> createScene(Game& game);
  explicit Battle(Game& game);

  // A view for whoever plays by touches. During a round the fight is up to one turn ahead of the
  // screen.

  [[nodiscard]] battle::Phase phase() const;
  /// The member whose order is being put together; 0 for none.
  [[nodiscard]] battle::Slot chooser() const { return input_.chooser(); }
  [[nodiscard]] const battle::Fight& fight() const { return fight_; }
  /// Where to tap a member's window or an enemy's picture.
  [[nodiscard]] engine::Vec2 position_of(battle::Slot slot) const {
    return screen_.position_of(slot);
  }

 private:
  void onTouchBegan();
  void tap_fighter(battle::Slot slot);
  void start_round();
  void start_escape();
  void try_escape();
  /// Opens the next round's input or, once the fight is decided, its ending.
  void carry_on();

  Game& game_;
  battle::Fight fight_;
  battle::Screen& screen_;
  battle::CommandInput& input_;
  battle::RoundPlayer round_;
  battle::Ending ending_;
  /// kChooseMember stands for all the phases of the input.
  battle::Phase phase_ = battle::Phase::kChooseMember;
};

}  // namespace tarnwick
