// The window with a member's name, title, level and fighting values.
#pragma once

#include "core/game.h"
#include "engine/sprite.h"

namespace tarnwick::menu {

/// The captions are part of its picture.
class StatusPanel : public engine::Sprite, public HudHooks {
 public:
  StatusPanel(engine::Node& parent, Game& game, Character who);

  void Set_HPMP(int /*position*/) override { refresh(); }

 private:
  void refresh();
  void write_level();
  void write_values();

  const Store& store_;
  Character who_;
  engine::Node& texts_;
  Hook<HudHooks>::Link link_;
};

}  // namespace tarnwick::menu
