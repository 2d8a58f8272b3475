// The resizable window, which keeps the design size letterboxed and smoothly scaled.
#pragma once

#include <memory>
#include <optional>

#include "base/result.h"
#include "engine/draw/painter.h"

union SDL_Event;

namespace tarnwick {

class GameWindow {
 public:
  static base::Result<std::unique_ptr<GameWindow>> open(engine::Assets& assets, bool fullscreen);
  /// Without a renderer, SDL's software one draws into `screen_`.
  GameWindow(engine::Window window, engine::Renderer renderer, engine::Assets& assets);

  /// Draws nothing if the canvas equals the last one.
  void show(engine::Canvas canvas);
  /// The next canvas is drawn whatever it holds, as the window's pixels are gone.
  void invalidate() {
    shown_.reset();
    painter_.forget_shown();
  }
  /// Until the next canvas, which may be long: holds on to no more than the shown pictures.
  void stand_still() { painter_.stand_still(); }

  /// Waits for up to `milliseconds` for an event, and says whether there is one.
  bool wait_for_event(SDL_Event& event, int milliseconds) const;

  /// The design point under a point of the window.
  [[nodiscard]] engine::Vec2 to_design(int x, int y) const;

 private:
  /// Stretches the screen in memory into the window's own pixels.
  void present_screen();

  engine::Window window_;
  /// With SDL's software renderer, frames are drawn into this screen in memory and stretched
  /// straight into the window's pixels. The renderer's own scaled copy would pass through a
  /// buffer of the window's size on every frame, as the window's pixels have no alpha.
  engine::Surface screen_;
  /// The window's renderer, or the software one of `screen_`.
  engine::Renderer renderer_;
  /// Frames are drawn at the design size and scaled whole, so that tiles show no seams. Null
  /// with `screen_`.
  engine::Texture frame_;
  engine::Painter painter_;
  std::optional<engine::Canvas> shown_;
  /// Where SDL's wait would poll, the window sleeps on its own clock.
  bool polls_for_events_;
};

}  // namespace tarnwick
