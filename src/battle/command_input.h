// The buttons and lists by which the player gives the party its orders.
#pragma once

#include <vector>

#include "battle/choice_list.h"
#include "battle/phase.h"
#include "battle/screen.h"
#include "core/common.h"

namespace tarnwick::battle {

/// Shown for as long as orders are being given; it hides itself before it calls back.
class CommandInput : public engine::Node {
 public:
  CommandInput(Node& parent, Game& game, Fight& fight, Screen& screen, engine::Callback on_ready,
               engine::Callback on_flee);

  void open();
  /// A tap on a member's window, and on an enemy's picture.
  void PushPc(Slot member);
  void PushEnemy(Slot enemy);

  [[nodiscard]] Phase phase() const { return phase_; }
  /// The member whose order is being put together; 0 for none.
  [[nodiscard]] Slot chooser() const { return chooser_; }

 private:
  void add_command_row();
  void add_action_buttons();
  void add_target_buttons();
  void show_speed();

  /// Shows what belongs to a phase and hides the rest.
  void enter(Phase phase);
  void flee();
  void choose_action(Command command, std::string_view sound);
  void choose_entry(int number);
  /// Asks for the order's target, if it needs one.
  void aim();
  void PushNext(int step);
  void PushReturn();
  void complete(Slot target);
  void start_round_if_ready();

  Common common_;
  Fight& fight_;
  Screen& screen_;
  engine::Callback on_ready_;
  engine::Callback on_flee_;

  engine::Menu& command_row_;
  Node& action_buttons_;
  Node& target_buttons_;
  engine::Button& back_;
  engine::Button& speed_;
  ChoiceList& list_;

  Phase phase_ = Phase::kChooseMember;
  Slot chooser_ = 0;
  Order order_;                ///< As far as it has been chosen.
  std::vector<Slot> choices_;  ///< The targets it may have.
  Slot pointed_enemy_ = 0;
};

}  // namespace tarnwick::battle
