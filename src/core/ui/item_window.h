// The window that a list's magnifier opens: all there is to know about one item.
#pragma once

#include "engine/sprite.h"
#include "platform/store.h"

namespace tarnwick::ui {

/// Starts hidden, and hides itself when its close button is pressed.
class ItemWindow : public engine::Sprite {
 public:
  ItemWindow(engine::Node& parent, const Store& store);

  void open(int item);

 private:
  const Store& store_;
  engine::Node& texts_;
};

}  // namespace tarnwick::ui
