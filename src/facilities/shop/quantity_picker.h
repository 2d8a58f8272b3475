// How many: a number that each tap raises, and the button that accepts it.
#pragma once

#include <functional>

#include "core/game.h"
#include "engine/button.h"

namespace tarnwick {

class QuantityPicker : public engine::Node {
 public:
  using Handler = std::function<void(int quantity)>;

  QuantityPicker(engine::Node& parent, Game& game);

  /// Shows the picker at 1. It stays up after `on_accept`, which may refuse the quantity.
  void open(Handler on_accept);

 private:
  void set_quantity(int quantity);
  void PushNum();
  void PushKetei();

  Game& game_;
  engine::Button& number_;
  Handler on_accept_;
  int quantity_ = 1;
};

}  // namespace tarnwick
