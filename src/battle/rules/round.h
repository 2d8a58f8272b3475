// A round: everyone's turn in the order of speed, then the upkeep.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/beat.h"
#include "battle/rules/fight.h"

namespace tarnwick::battle {

class Round {
 public:
  /// Every member must have an order. The order of turns is fixed here, by the speeds of now.
  explicit Round(Fight& fight);

  /// Settles the next turn and answers its beats; none once all have acted or the fight is decided.
  [[nodiscard]] std::vector<Beat> Next_Koudou();

  /// Ends the round: orders lapse, statuses wear off and poison bites, which gives a beat to show.
  [[nodiscard]] std::optional<Beat> upkeep();

  [[nodiscard]] const std::vector<Slot>& order() const { return order_; }

 private:
  Fight& fight_;
  std::vector<Slot> order_;
  std::size_t order_index_ = 0;  ///< Of the turn to come.
  bool confused_acts_ = false;
};

}  // namespace tarnwick::battle
