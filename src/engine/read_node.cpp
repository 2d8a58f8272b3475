/*
 * Queues a probe on a one-pixel box, cutting off fractions: 10.7 becomes 10.
 */
#include "engine/read_node.h"

#include "engine/canvas.h"

namespace engine {

void ReadNode::draw(Canvas& canvas, const Placement& /*placement*/) const {
  canvas.add(PixelProbe{pixel_}, {{static_cast<int>(point_.x), static_cast<int>(point_.y)}, {1, 1}},
             1);
}

}  // namespace engine
