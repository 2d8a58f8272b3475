// The field menu's first page: the party, and the ways to the web site, the quiz and the shrine.
#pragma once

#include "menu/pages/page.h"

namespace tarnwick::menu {

class TopPage : public Page {
 public:
  TopPage(engine::Node& parent, MenuLayer& menu);

 private:
  void PushPc(int position);
  void PushHPURL() const;
  void PushQuiz() const { game().map.call(&MapHooks::quiz_room); }
  void PushGps() const { game().map.call(&MapHooks::gps_room); }
};

}  // namespace tarnwick::menu
