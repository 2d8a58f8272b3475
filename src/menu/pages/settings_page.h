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
  void add_volume(int y, const Key<int>& volume);
  void add_key_layout();
  void add_arrow(int x, std::string_view name, SettingsSheet leads_to);

  void PushPlus(const Key<int>& volume) const { change_volume(volume, 1); }
  void PushMinus(const Key<int>& volume) const { change_volume(volume, -1); }
  void change_volume(const Key<int>& volume, int step) const;
  /// What a button does that makes `change`.
  [[nodiscard]] engine::Callback PushSetting(engine::Callback change);

  engine::Node& sheet_;
};

}  // namespace tarnwick::menu
