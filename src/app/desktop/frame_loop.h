// The window's loop of events, ticks and frames. It sleeps for as long as nothing is due.
#pragma once

#include "app/desktop/desktop_input.h"
#include "app/desktop/frame_clock.h"

namespace tarnwick {

class Application;

class FrameLoop {
 public:
  FrameLoop(Application& application, GameWindow& window, Alerts& alerts);

  /// Until the window is closed or a signal asks the game to end.
  void run();

 private:
  /// Whether nothing changes on screen until an event.
  [[nodiscard]] bool stands_still() const;
  /// How long to wait for an event before the next frame.
  [[nodiscard]] engine::Microseconds sleep_time() const;
  void catch_up(engine::Microseconds planned_sleep);
  void handle(const SDL_Event& event);
  void draw();

  Application& application_;
  GameWindow& window_;
  Alerts& alerts_;
  DesktopInput input_;
  FrameClock clock_;
  bool in_background_ = false;
  bool still_ = false;
  bool closed_ = false;
};

}  // namespace tarnwick
