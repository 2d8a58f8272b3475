// The map scene of the dungeons: chests, healing crystals, encounters and the escape spell.
#pragma once

#include "explore/encounters.h"
#include "explore/map_scene.h"

namespace tarnwick {

class dungeon1 : public MapScene {
 public:
  explicit dungeon1(Game& game);

  /// The escape spell.
  void rapido() override;
  [[nodiscard]] bool has_escape() const override;

 private:
  [[nodiscard]] Leaf look_up(int conversation, int page) override;
  void after_step() override;
  [[nodiscard]] bool blocks(MapPoint tile) const override;

  EncounterCountdown encounters_;
};

}  // namespace tarnwick
