/*
 * Drives a visit to a map from the arrival to the departure. A held arrow starts a step, and the
 * end of the step looks for an event, then an exit, then calls after_step, and at last tries the
 * next step, so holding the arrow keeps the party going. The entry lock, move_motion, eventstop
 * and an open conversation each stop the walking. Conversations begin from an event's tile or from
 * OK, and conversation_ended gives the controls back.
 */
#include "explore/map_scene.h"

#include "core/common.h"
#include "core/departure.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/sounds.h"
#include "explore/menu_places.h"
#include "scripts/conversation_numbers.h"
#include "scripts/dungeon/treasure.h"

namespace tarnwick {
namespace {

constexpr engine::Seconds kEntryLockSeconds = 1;
constexpr int kGpsRoomEntry = 9000;
constexpr int kHealedText = 254;

/// Takes the hand-over and records the new map in the store, before anything is built from it.
Arrival enter(Game& game, MapKind kind) {
  const Arrival arrival = take_arrival(game.store, kind);
  game.store.set(key::kai, arrival.situation.area);
  Common(game).view_init(arrival.situation.map);
  return arrival;
}

}  // namespace

// The parts depend on one another in this order: the stage takes the arrival, the conversation
// draws on the stage's screen, and the cut scene needs all three.
MapScene::MapScene(Game& game, MapKind kind)
    : Scene(game.director),
      game_(game),
      tables_(map_tables(kind)),
      arrival_(enter(game, kind)),
      layer_(add()),
      stage_(layer_, game.store, arrival_),
      conversation_(stage_.screen(), game, *this),
      cut_scene_(game, stage_, conversation_, arrival_.situation),
      hud_(*this, game),
      link_(game.map, *this) {
  layer_.listen(
      {.began = [this](engine::Vec2) { conversation_.onTouchBegan(); }, .swallows = true});
  after(game.store.get(key::pcmove), [this] { arrive(); });
}

Situation MapScene::situation() const {
  // Map, area and entry stay those of the arrival, while the story is read at each call because a
  // conversation can move it on.
  Situation now = arrival_.situation;
  now.story = game_.store.get(key::story_flg);
  return now;
}

// ---- Arriving ----

void MapScene::arrive() {
  // A 1 left over from the map before would keep the party from walking here.
  game_.store.set(key::eventstop, 0);
  Common(game_).bgm_start();
  bikuri_check();
  start_movement_tick();
  after(kEntryLockSeconds, [this] { entry_hud_show(); });
  // No exit is tested here: many entries lie on the tile that leads back.
  after(game_.store.get(key::amove), [this] { event_start_check(); });
}

void MapScene::entry_hud_show() {
  entry_lock_ = false;
  // An event may have begun during the entry lock; the controls then wait for conversation_ended.
  if (game_.store.get(key::eventstop) == 0) hud_.show_controls(true);
}

void MapScene::start_movement_tick() {
  movement_tick_.every(game_.store.get(key::pcmove), [this] { moveupdate(); });
}

void MapScene::moveupdate() {
  // This tick stands back while an arrow is held, a step is under way or a conversation is open.
  // In the last case the event tick can move the party instead.
  if (is_free() && game_.store.get(key::move) == 0) stage_.party().CommonPcMove();
}

// ---- Walking ----

bool MapScene::stepping() const { return game_.store.get(key::move_motion) != 0; }

bool MapScene::is_still() const {
  // An open conversation is left out of this test, because mes_posset has to accept one that is
  // spent. Walking asks is_free, which includes it.
  return !entry_lock_ && !stepping() && game_.store.get(key::eventstop) == 0;
}

bool MapScene::is_free() const { return is_still() && !conversation_.is_open(); }

void MapScene::move_push() {
  const auto way = static_cast<Direction>(game_.store.get(key::move));
  if (way == Direction::kNone || !is_free()) return;
  // The party turns before the tile is tested, so it can face someone whose tile it cannot enter,
  // and the check below then finds him as the target.
  stage_.party().turn(way);
  setPlayerPosition(way);
  bikuri_check();
}

void MapScene::setPlayerPosition(Direction way) {
  Store& store = game_.store;
  if (blocks(stepped(leader_position(), way)) && !store.get(key::debugmode)) {
    store.set(key::move, 0);  // The held arrow has to be pressed again.
    return;
  }
  // Stays 1 until map_change_check clears it at the end of the step, so a second push in between
  // cannot start another step.
  store.set(key::move_motion, 1);
  stage_.party().step(way, store.get(key::amove), [this] { map_change_check(); });
  stage_.setViewPointCenter(store.get(key::amove));
}

void MapScene::map_change_check() {
  game_.store.set(key::move_motion, 0);
  // An event comes before an exit on the same tile, and either of them keeps the step from
  // counting towards an encounter.
  if (event_start_check()) return;
  if (const MapExit* exit = tables_.find_exit(situation(), leader_position())) {
    return take_exit(*exit);
  }
  after_step();
  // after_step may have begun a battle, and then the arrow must not start another step.
  if (!leaving()) move_push();
}

void MapScene::take_exit(const MapExit& exit) {
  if (!exit.sound.empty()) Common(game_).se_select(exit.sound);
  // An exit without a kind names no map of its own and leads back out of a room.
  if (exit.kind) {
    map_change(game_, *exit.kind, exit.entry);
  } else {
    return_from_room(game_);
  }
}

// ---- Conversations ----

bool MapScene::event_start_check() {
  const MapEvent* event = tables_.find_event(situation(), leader_position());
  if (!event) return false;
  game_.store.set(key::eventstop, 1);
  // The figures are set up first, because opening the conversation plays the cues of page 1 at
  // once.
  cut_scene_.play_stage(event->conversation);
  start_conversation(event->conversation, event->last_page);
  return true;
}

void MapScene::bikuri_check() {
  target_ = tables_.find_target(situation(), leader_position(), stage_.party().frame_code());
  stage_.mark(target_);
}

void MapScene::mes_posset() {
  // OK's button keeps its touch from the map, so a talk that a closed facility left open is still
  // open here, and OK begins it again from its first page.
  const bool talk_allows = !conversation_.is_open() || conversation_.is_spent();
  if (target_ && is_still() && talk_allows) {
    start_conversation(target_->conversation, target_->last_page);
  }
}

void MapScene::start_conversation(int conversation, int last_page) {
  hud_.show_controls(false);
  // Only the mark goes. target_ is kept, since mes_posset needs it to begin a spent talk again.
  stage_.mark(nullptr);
  conversation_.open(conversation, last_page);
}

void MapScene::play_page(int conversation, int page) { cut_scene_.play_page(conversation, page); }

void MapScene::conversation_ended() {
  hud_.show_controls(true);
  // The conversation may have moved the story on, so whoever stands before the party is looked up
  // afresh.
  bikuri_check();
}

MapScene::Find MapScene::open_treasure(int conversation) {
  Store& store = game_.store;
  const int map = arrival_.situation.map;
  const std::string message = kaiwa_takara1::get_kaiwa_takara(game_, map, conversation);
  // Without takara_check nothing is taken: the chest's flag and picture stay as they are.
  if (!store.get(key::takara_check)) return {message, false};

  // A treasure without a chest number has no flag or picture to change, but still counts as taken.
  if (const auto number = conversations::treasure_number(conversation)) {
    store.set(key::chest(map, *number), 1);
    stage_.show_chest_open(*number);
  }
  // Cleared before the flush, so that the opened chest is written out together with the cleared
  // check.
  store.set(key::takara_check, false);
  store.flush();
  return {message, true};
}

std::string MapScene::heal_party() {
  const Common common(game_);
  common.se_select(sound::kHealing);
  common.yado(0);
  return common.jp_eng_name_change(kHealedText);
}

// ---- The field menu ----

void MapScene::menu_start_end(bool open) {
  hud_.set_menu_open(open);
  // The tick keeps the interval it was started with, so a new pcmove needs a new start.
  if (!open) start_movement_tick();  // The walking speed may have been changed.
}

void MapScene::pos_data_set() {
  Store& store = game_.store;
  store.set(key::start_pos, arrival_.situation.entry);
  store.set(key::posx, leader_position().x);
  store.set(key::posy, leader_position().y);
  store.flush();
}

void MapScene::rapido() { Common(game_).rapido(); }

void MapScene::store_room_return() {
  Store& store = game_.store;
  store.set(key::gps_posx, leader_position().x);
  store.set(key::gps_posy, leader_position().y);
  store.set(key::gps_spos, arrival_.situation.entry);
  store.set(key::gps_lastmap, arrival_.situation.map);
}

void MapScene::gps_room() {
  // Refused before anything is stored, so that the way back noted earlier is not overwritten.
  if (!keeps_way_back(arrival_.situation.map)) return;
  store_room_return();
  Common(game_).se_select(sound::kStairs);
  map_change(game_, MapKind::kTown, kGpsRoomEntry);
}

void MapScene::quiz_room() {
  if (!keeps_way_back(arrival_.situation.map)) return;
  store_room_return();
  game_.store.set(key::start_pos, arrival_.situation.entry);
  // Keeps the party still while the screen fades; arrive clears it on the next map.
  game_.store.set(key::eventstop, 1);
  game_.store.flush();
  game_.router.go(SceneId::kQuiz, kMapFade);
}

}  // namespace tarnwick
