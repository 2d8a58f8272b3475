#include "core/departure.h"

#include "core/game.h"
#include "core/keys.h"

namespace tarnwick {
namespace {

void go_to_battle(Game& game, MapPoint return_point, int return_frame) {
  Store& store = game.store;
  store.set(key::battle_flg, 1);
  store.set(key::bposx, return_point.x);
  store.set(key::bposy, return_point.y);
  store.set(key::bmove, return_frame);
  store.flush();
  game.router.go(SceneId::kBattle, kBattleFade);
}

}  // namespace

void map_change(Game& game, MapKind kind, int entry, engine::Fade fade) {
  Store& store = game.store;
  store.set(key::start_pos, entry);
  if (map_kind(store.get(key::lastmap)) != MapKind::kDungeon) store.set(key::iriguti, entry);
  store.set(key::eventstop, 1);
  store.flush();
  game.router.go(scene_of(kind), fade);
}

void battle_set(Game& game, MapPoint return_point, int return_frame) {
  game.store.set(key::event_battle, 1);
  go_to_battle(game, return_point, return_frame);
}

void random_battle(Game& game, int entry, MapPoint return_point, int return_frame) {
  game.store.set(key::start_pos, entry);
  go_to_battle(game, return_point, return_frame);
}

void return_from_room(Game& game) {
  game.store.set(key::gps_load, true);
  game.store.flush();
  game.router.go(scene_of(map_kind(game.store.get(key::gps_lastmap))), kMapFade);
}

}  // namespace tarnwick
