// A player's eyes and finger on a headless game. What cannot be done throws Failure.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/headless_game.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace drive {

class Player : public HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;

  // ---- Looking. Lists run top to bottom, then left to right. ----

  /// The shown buttons with that normal picture, or all of them.
  [[nodiscard]] std::vector<engine::Button*> buttons(std::string_view picture = {});
  /// The shown labels that hold `part`, or all that hold anything.
  [[nodiscard]] std::vector<engine::Label*> labels(std::string_view part = {});
  [[nodiscard]] bool sees_button(std::string_view picture) { return !buttons(picture).empty(); }
  [[nodiscard]] bool sees_text(std::string_view part);
  [[nodiscard]] bool sees_picture(std::string_view picture);
  /// Whether the cross key is there to walk with.
  [[nodiscard]] bool can_walk();
  [[nodiscard]] tarnwick::MapPoint leader();
  /// Whether the walls of the map on screen stand on that tile, as its stage reads them; outside
  /// the map is wall. False where no map scene runs.
  [[nodiscard]] bool wall_at(tarnwick::MapPoint tile);
  /// The scene's name, its texts and its buttons, one a line.
  [[nodiscard]] std::string describe_screen();
  /// Where the party stands, to be entered again: "map M area A entry E story S leader X Y", or
  /// "no map" where no map scene runs.
  [[nodiscard]] std::string describe_place();

  // ---- Touching ----

  void press(engine::Vec2 point);
  void slide(engine::Vec2 point);
  void release();
  /// Takes 0.1 s.
  void tap(engine::Vec2 point);
  /// Taps the node's middle, after waiting out a fade and dragging it into view.
  void tap(engine::Node& node);
  /// Taps the `nth` button with that picture, counted from 1.
  void push(std::string_view picture, int nth = 1);
  /// Taps the button that stands for `value`, where the buttons with that picture list `values`.
  template <typename T>
  void push_entry(std::string_view picture, const std::vector<T>& values, const T& value) {
    push(picture, static_cast<int>(std::ranges::find(values, value) - values.begin()) + 1);
  }
  void push_text(std::string_view part);
  /// Presses an arrow of the cross key, lets go and waits until the step has ended.
  void step(tarnwick::Direction direction, int times = 1);
  /// Taps a free spot every half second until the condition holds, for at most 30 minutes.
  void tap_until(const std::function<bool()>& condition);

 private:
  void wait_out_fade();
  void drag_into_view(engine::Node& node);

  engine::Vec2 finger_;
};

/// The scenario language's name for a scene.
[[nodiscard]] std::string_view name_of(tarnwick::SceneId scene);
[[nodiscard]] tarnwick::SceneId scene_named(std::string_view name);

}  // namespace drive
