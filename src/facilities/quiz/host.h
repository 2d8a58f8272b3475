// Shiona, who hosts the quiz from a round window above the stage.
#pragma once

#include <vector>

#include "engine/sprite.h"

namespace tarnwick::quiz {

enum class Mood { kAsking, kDelighted, kSorry };

[[nodiscard]] std::vector<engine::Frame> host_frames(Mood mood);

class Host : public engine::Sprite {
 public:
  explicit Host(engine::Node& parent) : Sprite(parent) { appear(Mood::kAsking); }

  void appear(Mood mood);
};

}  // namespace tarnwick::quiz
