// The developer room: one tool, chosen on the developer map, for setting up a game by hand.
#pragma once

#include "engine/button.h"
#include "engine/scene.h"
#include "title/developer_tools.h"

namespace tarnwick {

class DebugRoom : public engine::Scene {
 public:
  explicit DebugRoom(Game& game);

 private:
  /// Adds the buttons and the instruction of the tool.
  void DebugType();
  void add_digit(int index);
  void add_member(int position);
  void add_instruction(const std::string& text);

  void NumPush(int index);
  void PushPc2(Character who);
  void PushKetei();
  /// Returns to the developer map.
  void PushYameru();

  Game& game_;
  DeveloperTool tool_;
  Digits digits_;
  std::array<engine::Button*, Digits::kCount> digit_buttons_{};
  Node* answers_ = nullptr;
};

}  // namespace tarnwick
