/*
 * Walks a party over one tile map, a step at a time, as `key::move` directs. `move_push` starts a
 * step and raises `key::move_motion`; the party and the view then move for the same duration. When
 * the step ends, `move_check` lowers the flag and calls `move_push` again, so the walk goes on
 * until `key::move` is zero. Between walks, a timer calls the party's `CommonPcMove`.
 */
#include "title/test_map.h"

#include <array>

#include "base/log.h"
#include "core/keys.h"
#include "engine/text_box.h"
#include "explore/camera.h"
#include "menu/key_layer.h"
#include "menu/menu_layer.h"

namespace tarnwick {
namespace {

constexpr MapPoint kStart{1992, 3216};
/// Where the map lies until the first step centres it on the leader.
constexpr engine::Vec2 kFirstView{-1672, -2648};
constexpr int kGroundZ = -100;
constexpr int kTextBoxZ = 100;

void log_edit(engine::TextBox::Event event, const std::string& text) {
  // Indexed by the event's value, so the names must keep the order of `TextBox::Event`; `at`
  // throws for a value beyond the last name.
  constexpr std::array kEventNames = {"editBoxEditingDidBegin", "editBoxTextChanged",
                                      "editBoxReturn", "editBoxEditingDidEnd"};
  base::log_debug("{} {}", kEventNames.at(static_cast<size_t>(event)), text);
}

}  // namespace

mtest1::mtest1(Game& game)
    : Scene(game.director),
      game_(game),
      world_(add()),
      tiles_(world_.add<engine::TileMap>({0, 0, kGroundZ}, "field1_1.tmx")),
      party_(world_, game.store, kStart, frame::kDown) {
  for (const char* layer : {"meta", "encount", "topography"}) tiles_.hide_layer(layer);
  world_.set_position(kFirstView);
  add_text_box();
  add<KeyLayer>({}, game);
  add<MenuLayer>({}, game).hide();

  // A `move_motion` left at 1 by an earlier scene would make `stepping` true, and `move_push`
  // would refuse every step.
  for (const auto& flow : {key::move, key::oldmove, key::move_motion}) game.store.set(flow, 0);
  game.store.flush();
  movement_tick_.every(game.store.get(key::pcmove), [this] { moveupdate(); });
}

void mtest1::add_text_box() {
  world_
      .add<engine::TextBox>({to_vec(kStart), kTextBoxZ},
                            engine::TextBox::Options{.size = {400, 60},
                                                     .picture = "menu_setu_win.png",
                                                     .style = {.size = 24},
                                                     .placeholder = "koko",
                                                     .max_characters = 6,
                                                     .on_event = log_edit})
      .set_anchor(engine::anchor::kBottomLeft);
}

bool mtest1::stepping() const { return game_.store.get(key::move_motion) != 0; }

void mtest1::move_push() {
  const auto way = static_cast<Direction>(game_.store.get(key::move));
  // A push during a step is dropped without loss: `move_check` reads `key::move` afresh when the
  // step ends.
  if (stepping() || way == Direction::kNone) return;
  game_.store.set(key::move_motion, 1);
  party_.turn(way);
  setPlayerPosition(way);
}

void mtest1::setPlayerPosition(Direction way) {
  const engine::Seconds duration = game_.store.get(key::amove);
  party_.step(way, duration, [this] { move_check(); });
  setViewPointCenter(duration);
}

void mtest1::setViewPointCenter(engine::Seconds duration) {
  const engine::Vec2 centre = view_centre(to_vec(party_.tile()), tiles_.size());
  // The world moves, not a camera: shifting it by the screen's centre minus `centre` brings that
  // map point to the middle of the screen.
  world_.run(engine::move_to(duration, engine::kScreenCentre - centre));
}

void mtest1::move_check() {
  game_.store.set(key::move_motion, 0);
  game_.store.flush();
  move_push();
}

void mtest1::moveupdate() {
  if (game_.store.get(key::move) == 0) party_.CommonPcMove();
}

}  // namespace tarnwick
