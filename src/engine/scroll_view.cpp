/*
 * Shows part of a taller content node by moving that node behind a fixed window. Touches and
 * `set_inner_height` both go through `scroll_to`, which keeps `scroll_` in range and places
 * content and thumb together.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
namespace {

/// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 12;
constexpr float kThumbWidth = 6;
constexpr float kThumbInset = 4;
constexpr Color kThumbColor{150, 130, 100, 200};

}  // namespace

ScrollView::ScrollView(Node& parent, Size size)
    : Node(parent), size_(size), content_(add()), thumb_(add<ColorLayer>({}, kThumbColor)) {
  set_anchor(anchor::kBottomLeft);
  set_inner_height(0);
}

void ScrollView::set_inner_height(float height) {
  // Never less than the view, so the range in `scroll_to` cannot be negative, which `std::clamp`
  // needs.
  inner_height_ = std::max(height, size_.height);
  thumb_.set_visible(inner_height_ > size_.height);
  thumb_.set_size({kThumbWidth, size_.height * size_.height / inner_height_});
  scroll_to(0);
}

void ScrollView::scroll_to(float distance) {
  const float range = inner_height_ - size_.height;
  scroll_ = std::clamp(distance, 0.0F, range);
  // With a view of 200 and an inner height of 500, the top (0) puts the content at -300 and the
  // end (300) puts it at 0. The thumb is 80 high and goes from 120 down to 0.
  content_.set_position({0, scroll_ - range});
  thumb_.set_position(
      {size_.width - kThumbWidth - kThumbInset, (range - scroll_) * size_.height / inner_height_});
}

Node::Claim ScrollView::claim_touch(Vec2 /*point*/) const {
  return shown() ? Claim::kSwallow : Claim::kIgnore;
}

void ScrollView::touch_began(Vec2 point) {
  finger_y_ = point.y;
  dragging_ = false;
}

void ScrollView::touch_moved(Vec2 point) {
  // `finger_y_` stays put below the threshold, so slow moves add up: from 100, a move to 108 does
  // nothing and one to 113 scrolls by the whole 13.
  if (!dragging_ && std::abs(point.y - finger_y_) < kDragThreshold) return;
  dragging_ = true;
  scene().touches().cancel_others(this);
  scroll_to(scroll_ + point.y - std::exchange(finger_y_, point.y));
}

}  // namespace engine
