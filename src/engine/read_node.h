// A node that reads back one pixel of the frame as it stands when the node's turn comes.
#pragma once

#include <memory>

#include "engine/node.h"

namespace engine {

class ReadNode : public Node {
 public:
  explicit ReadNode(Node& parent) : Node(parent) {}

  /// In screen pixels from the bottom left.
  void setReadPoint(Vec2 point) { point_ = point; }
  /// As of the last frame that was drawn.
  [[nodiscard]] Color pixel() const { return *pixel_; }

 private:
  void draw(Canvas& canvas, const Placement& placement) const override;

  Vec2 point_;
  std::shared_ptr<Color> pixel_ = std::make_shared<Color>();
};

}  // namespace engine
