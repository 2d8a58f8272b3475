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
  void PushSpeed();

  /// Shows what belongs to a phase and hides the rest.
  void enter(Phase phase);
  void flee();
  /// A button of the command row that gives the whole party its orders.
  void PushMenu(void (*give_orders)(Fight&));
  /// The four commands: attack, magic, item and defend.
  void PushComa1();
  void PushComa2();
  void PushComa3();
  void PushComa4();
  void begin_order(Command command, std::string_view sound);
  /// A tap on the list's entry for this spell or item.
  void SelectItem(int number);
  /// Asks for the order's target, if it needs one.
  void aim();
  /// Moves the triangle by `step` slots, on to an enemy who stands.
  void PushNext(int step);
  /// Goes one step back.
  void PushReturn();
  /// Gives the order; `target` is 0 when it needs none.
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
  Slot chosen_enemy_ = 0;      ///< Under the triangle.
};

}  // namespace tarnwick::battle
