#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Halves always round up, so that things which move together round together.
float whole(float length) {
  constexpr float kSlack = 1.0F / 64;  // Covers the error of summing a node's offsets.
  return std::floor(length + 0.5F + kSlack);
}

Rect on_whole_pixels(const Rect& box) {
  return {{whole(box.left()), whole(box.bottom())},
          {whole(box.size.width), whole(box.size.height)}};
}

}  // namespace

void Canvas::add(Shape shape, Rect box, float opacity) {
  box = on_whole_pixels(box);
  if (opacity <= 0 || box.size.width <= 0 || !box.overlaps(clips_.back())) return;
  strokes_.push_back({std::move(shape), box, clips_.back(), std::min(opacity, 1.0F)});
}

void Canvas::push_clip(const Rect& box) {
  const Rect outer = clips_.back();
  const Vec2 low(std::max(box.left(), outer.left()), std::max(box.bottom(), outer.bottom()));
  const Vec2 high(std::min(box.right(), outer.right()), std::min(box.top(), outer.top()));
  clips_.push_back(on_whole_pixels({low, {high.x - low.x, high.y - low.y}}));
}

}  // namespace engine
