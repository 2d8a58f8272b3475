// A window onto something taller, dragged up and down. Its position is its bottom left corner.
#pragma once

#include "engine/node.h"

namespace engine {

class ColorLayer;

class ScrollView : public Node {
 public:
  ScrollView(Node& parent, Size size);

  /// The parent of what scrolls, with its origin at the bottom left of the inner area.
  [[nodiscard]] Node& content() const { return content_; }
  /// Makes the inner area at least as high as the view, and scrolls to its top.
  void set_inner_height(float height);
  [[nodiscard]] float inner_height() const { return inner_height_; }
  [[nodiscard]] Size size() const override { return size_; }

  /// How far the view is from the top.
  [[nodiscard]] float scroll() const { return scroll_; }
  /// Stops at either end.
  void scroll_to(float distance);

 private:
  [[nodiscard]] bool clips() const override { return true; }
  [[nodiscard]] Claim claim_touch(Vec2 point) const override;
  void touch_began(Vec2 point) override;
  void touch_moved(Vec2 point) override;

  Size size_;
  Node& content_;
  ColorLayer& thumb_;
  float inner_height_ = 0;
  float scroll_ = 0;
  float finger_y_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
