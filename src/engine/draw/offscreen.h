// A screen in memory, for screenshots and benchmarks.
#pragma once

#include <string>

#include "base/result.h"
#include "engine/draw/painter.h"

namespace engine {

class Director;

class Offscreen {
 public:
  explicit Offscreen(Assets& assets);

  void draw(const Director& director);
  /// A frame that several directors have rendered into, one over the other.
  void draw(const Canvas& canvas) { painter_.paint(canvas); }
  /// As a window does before it waits for long.
  void stand_still() { painter_.stand_still(); }
  /// As a window does when its pixels are gone: the next frame is drawn whole.
  void forget_shown() { painter_.forget_shown(); }
  /// In square pixels, what the last frame drew again: none of it if nothing changed.
  [[nodiscard]] float repainted() const { return painter_.repainted(); }
  [[nodiscard]] size_t strokes_drawn() const { return painter_.strokes_drawn(); }
  [[nodiscard]] bool holds_underlay() const { return painter_.holds_underlay(); }
  /// Of the last frame drawn, counted from the bottom left.
  [[nodiscard]] Color pixel(int x, int y) const;
  base::Status save_png(const std::string& path) const;

 private:
  Surface pixels_;
  Renderer renderer_;
  Painter painter_;
};

}  // namespace engine
