// A member's spells outside battle, and the list of towns that a return can lead to.
#pragma once

#include <vector>

#include "menu/pages/member_page.h"

namespace tarnwick::menu {

class MagicPage : public StatusPage {
 public:
  MagicPage(engine::Node& parent, MenuLayer& menu, int position);

 private:
  /// Lists the spells as they can be afforded now.
  void ScrollViewAdd1();
  void SelectItem(int spell);
  void choose_target(int spell);
  void cast_on_everyone(int spell);

  std::vector<int> spells_;
  ui::EntryList& list_;
};

class ReturnPage : public StatusPage {
 public:
  ReturnPage(engine::Node& parent, MenuLayer& menu, int position, const Warp& warp);

 private:
  void SelectRuura(int town);
  void PushBack();

  Warp warp_;
};

}  // namespace tarnwick::menu
