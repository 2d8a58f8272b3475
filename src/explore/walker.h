// A sprite that can turn and step on the spot: a member of the party or an actor of a cut-scene.
#pragma once

#include <string>

#include "core/types.h"
#include "engine/sprite.h"

namespace tarnwick {

[[nodiscard]] constexpr engine::Vec2 to_vec(MapPoint point) { return {point.x, point.y}; }

class Walker : public engine::Sprite {
 public:
  enum class Gait {
    kStride,  ///< All four frames of a facing.
    kSway,    ///< The first and the third.
  };

  /// `character` is the stem of its sixteen pictures, such as "pc1".
  Walker(Node& parent, std::string character, Gait gait, int frame_code);

  /// 0 while it stands still and faces nothing, whatever its picture shows.
  [[nodiscard]] int frame_code() const { return frame_code_; }
  /// The picture follows at the next `redraw`.
  void set_frame_code(int code) { frame_code_ = code; }
  void set_character(std::string character) { character_ = std::move(character); }
  void redraw();

  void face(Direction way);
  /// Steps on the spot.
  void march();

 private:
  std::string character_;
  Gait gait_;
  int frame_code_;
};

}  // namespace tarnwick
