// Mouse, touch screen and keyboard, as the one pointer that the game knows.
#pragma once

#include "app/desktop/key_finger.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace tarnwick {

class Alerts;
class GameWindow;

class DesktopInput {
 public:
  DesktopInput(engine::Director& director, const GameWindow& window, Alerts& alerts)
      : director_(director), window_(window), alerts_(alerts), keys_(director) {}

  void handle(const SDL_Event& event);
  /// Once a frame.
  void update();
  /// For when the window loses the keyboard and will not hear of releases.
  void release_keys() { keys_.release_all(); }

 private:
  void press_pointer();
  void release_pointer();
  void turn_wheel(float notches);
  void handle_key(const SDL_KeyboardEvent& key);

  engine::Director& director_;
  const GameWindow& window_;
  Alerts& alerts_;
  KeyFinger keys_;
  engine::Vec2 pointer_;
  bool pointer_down_ = false;
  bool typing_ = false;
};

}  // namespace tarnwick
