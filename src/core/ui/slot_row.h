// A save slot as a button, on the title and on the menu's save page.
#pragma once

#include "core/router.h"
#include "engine/button.h"
#include "engine/label.h"
#include "platform/store.h"

namespace tarnwick::ui {

class SlotRow : public engine::Button {
 public:
  struct Lettering {
    int left;  ///< Of the place and the time, from the centre of the row.
    int level_size;
  };

  /// `router` tells the places that a slot can be continued at from the others.
  SlotRow(engine::Node& parent, const Store& store, const Router& router, int slot,
          Lettering lettering, engine::Callback on_press);

  /// Shows the slot's place, time and level as they are now, in the current language.
  void refresh();

 private:
  const Store& store_;
  const Router& router_;
  int slot_;
  engine::Label& place_;
  engine::Label& time_;
  engine::Label& level_;
};

}  // namespace tarnwick::ui
