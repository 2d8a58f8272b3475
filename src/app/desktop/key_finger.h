// Turns keys into touches, so that game code knows nothing of keys.
#pragma once

#include <vector>

#include "core/types.h"
#include "engine/director.h"

namespace tarnwick {

class KeyFinger {
 public:
  explicit KeyFinger(engine::Director& director) : director_(director) {}

  /// Of several arrow keys held, the newest counts.
  void press_arrow(Direction arrow);
  void release_arrow(Direction arrow);
  void release_all();
  /// Taps OK when it is shown, and otherwise a free spot.
  void confirm();

  /// Follows the cross key as it comes and goes: a key held through a door walks on behind it.
  void update();

 private:
  void lift();

  engine::Director& director_;
  std::vector<Direction> held_;
  std::optional<engine::Vec2> touching_;
};

}  // namespace tarnwick
