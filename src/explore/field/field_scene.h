// The map scene of the open country, the rivers and the sea.
#pragma once

#include "explore/encounters.h"
#include "explore/map_scene.h"

namespace tarnwick {

class field1 : public MapScene {
 public:
  explicit field1(Game& game);

 private:
  [[nodiscard]] Leaf look_up(int conversation, int page) override;
  void after_step() override;

  EncounterCountdown encounters_;
};

}  // namespace tarnwick
