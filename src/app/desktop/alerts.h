// Message boxes, drawn over the game. The system's own cannot be relied on to show Japanese.
#pragma once

#include <string_view>

#include "engine/director.h"

namespace tarnwick {

class Alerts {
 public:
  explicit Alerts(engine::Assets& assets);

  /// The newest box lies in front.
  void show(std::string_view title, std::string_view message);
  [[nodiscard]] bool open() const;
  /// Closes the box in front.
  void dismiss();
  void render(engine::Canvas& canvas) const { director_.render(canvas); }

 private:
  engine::Director director_;
};

}  // namespace tarnwick
