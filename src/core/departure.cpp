/*
 * Moves the game between maps, battles and rooms by putting the hand-over into the store and then
 * letting the router replace the scene. Writes and flush come before `router.go`, because the next
 * scene is built from the store. The ways into battle share one path that records where the party
 * stood; `battle_check` records that too but stays in the scene.
 */
#include "core/departure.h"

#include "base/log.h"
#include "core/game.h"
#include "core/keys.h"

namespace tarnwick {
namespace {

constexpr int kFirstEnemySlot = 5;
constexpr int kStepsPerEncounter = 50;

void set_return_point(Store& store, MapPoint position, int frame_code) {
  store.set(key::battle_flg, 1);
  store.set(key::bposx, position.x);
  store.set(key::bposy, position.y);
  store.set(key::bmove, frame_code);
  // This flush also writes out what the callers set beforehand, so they need none of their own
  // before the scene changes.
  store.flush();
}

void go_to_battle(Game& game, MapPoint return_point, int return_frame) {
  set_return_point(game.store, return_point, return_frame);
  game.router.go(SceneId::kBattle, kBattleFade);
}

}  // namespace

void map_change(Game& game, MapKind kind, int entry, engine::Fade fade) {
  Store& store = game.store;
  store.set(key::start_pos, entry);
  // `key::lastmap` still names the map being left. Moving on from within a dungeon therefore keeps
  // `key::iriguti` at the entry by which the party came in from outside.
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

void takara_enemy_deta(Game& game, const SetBattle& battle) {
  Store& store = game.store;
  for (int index = 0; index < std::ssize(battle.enemies); ++index) {
    store.set(key::eno(kFirstEnemySlot + index), battle.enemies.at(index));
    store.set(key::egr(1 + index), battle.lettered.at(index));
  }
  store.set(key::enemy_cnt, battle.enemy_count);
  store.set(key::event_battle, 0);
  store.set(key::takara_battle, battle.kind);
  store.set(key::start_pos, battle.return_entry);
  go_to_battle(game, battle.return_point, battle.return_frame);
}

bool battle_check(Game& game, MapPoint return_point, int return_frame) {
  if (game.random.below(kStepsPerEncounter) < kStepsPerEncounter - 1) return false;
  set_return_point(game.store, return_point, return_frame);
  return true;
}

void start_map_select(Game& game) {
  const int map = game.store.get(key::lastmap);
  base::log_debug("lastmap {}", map);
  game.router.go(scene_of(map_kind(map)), kMapFade);
}

void return_from_room(Game& game) {
  // Stored and flushed before the change, so the map scene finds it when it is built. The way back
  // follows `key::gps_lastmap`, not `key::lastmap`.
  game.store.set(key::gps_load, true);
  game.store.flush();
  game.router.go(scene_of(map_kind(game.store.get(key::gps_lastmap))), kMapFade);
}

}  // namespace tarnwick
