// The settings, on two sheets: the switches, and the volumes with the layout of the cross key.
#pragma once

#include "menu/pages/page.h"

namespace tarnwick::menu {

class SettingsPage : public Page {
 public:
  SettingsPage(engine::Node& parent, MenuLayer& menu);

 private:
  /// Draws the current sheet from the store.
  void Setting_Btn_Set();
  void add_switches();
  void add_volume(int y, const Key<int>& volume, const engine::Callback& on_change = nullptr);
  void add_key_layout();
  void add_arrow(int x, std::string_view name, SettingsSheet leads_to);

  /// What a button does that makes `change`.
  [[nodiscard]] engine::Callback PushSetting(engine::Callback change);

  engine::Node& sheet_;
};

}  // namespace tarnwick::menu
