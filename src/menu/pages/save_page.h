// Saving the game into one of the three slots.
#pragma once

#include "menu/pages/page.h"

namespace tarnwick::menu {

class SavePage : public Page {
 public:
  SavePage(engine::Node& parent, MenuLayer& menu);

 private:
  /// Shows the slots as they are now, under a message.
  void PushSave(std::string_view message);
  void PushSave2(int slot);
  void PushSaveEnd(int slot);
  void Save_End(bool saved);

  engine::Node& content_;
};

}  // namespace tarnwick::menu
