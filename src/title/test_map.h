// A bare map for trying out walking, the camera and text input: no walls, people or exits.
// Nothing in the game leads here.
#pragma once

#include "core/game.h"
#include "engine/scene.h"
#include "engine/tile_map.h"
#include "engine/timer.h"
#include "explore/procession.h"

namespace tarnwick {

class mtest1 : public engine::Scene, public MapHooks {
 public:
  explicit mtest1(Game& game);

  void move_push() override;
  [[nodiscard]] MapPoint leader_position() const override { return party_.tile(); }
  [[nodiscard]] bool stepping() const override;

 private:
  void add_text_box();
  void setPlayerPosition(Direction way);
  void setViewPointCenter(engine::Seconds duration);
  /// A step has ended; the next follows while an arrow is held.
  void move_check();
  void moveupdate();

  Game& game_;
  Node& world_;
  engine::TileMap& tiles_;
  Procession party_;
  engine::Timer movement_tick_{*this};
  Hook<MapHooks>::Link link_{game_.map, *this};
};

}  // namespace tarnwick
