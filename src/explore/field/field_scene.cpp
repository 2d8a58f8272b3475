/*
 * Puts the party aboard a vessel where the table names one, and lets steps that met neither event
 * nor exit count towards a battle. When a battle is due, the terrain under the leader is stored
 * before the departure begins.
 */
#include "explore/field/field_scene.h"

#include "core/departure.h"
#include "core/game.h"
#include "core/keys.h"
#include "explore/field/vessels.h"
#include "scripts/conversations.h"

namespace tarnwick {

field1::field1(Game& game)
    : MapScene(game, MapKind::kField), encounters_(game.random, EncounterCountdown::kOnField) {
  // Chosen once, as the scene is built: a story change during the visit does not swap the vessel.
  if (const Vessel* vessel = find_vessel(situation())) stage().party().board(vessel->look);
  hud().show_area_map();
}

Leaf field1::look_up(int conversation, int page) {
  const Situation now = situation();
  return {Leaf::Style::kStory,
          kaiwa_field1::get_kaiwa_field(now.map, now.area, conversation, page)};
}

void field1::after_step() {
  const Situation now = situation();
  if (!encounters_.step(now)) return;
  // The terrain chooses the battle's background.
  const engine::TileMapData& tiles = stage().tiles();
  const auto terrain = tiles.tile("topography", tiles.position_at(to_vec(leader_position())));
  game().store.set(key::topography, static_cast<int>(terrain));
  game().store.set(key::encount, 1);
  random_battle(game(), now.entry, leader_position(), stage().party().frame_code());
}

}  // namespace tarnwick
