/*
 * Turns a finger on the cross key into a direction in the store and tells the map scene about it.
 * A touch goes first through `claim_touch`, which notes whether the key was shown, then through
 * `KeyPush`, on contact and again as the finger moves, to find the arrow under it. `KeyPush2`
 * writes the direction, and lifting the finger sets it back to 0. `key::oldmove` holds the
 * direction last sent, so a finger that trembles on one arrow calls the map once.
 */
#include "menu/key_layer.h"

#include <string_view>

#include "core/common.h"
#include "core/keys.h"
#include "core/sounds.h"
#include "menu/key_layout.h"

namespace tarnwick {
namespace {

using engine::Vec2;

struct Arrow {
  Direction direction;
  std::string_view picture;
  std::string_view pressed_picture;
  Vec2 offset;  ///< From the middle of the pad.
};

/// Where the pictures overlap, the earlier arrow is pressed.
constexpr std::array<Arrow, 4> kArrows = {{
    {Direction::kUp, "key_ue.png", "key_ue_pushed.png", {0, 105}},
    {Direction::kDown, "key_sita.png", "key_sita_pushed.png", {0, -105}},
    {Direction::kRight, "key_migi.png", "key_migi_pushed.png", {105, 0}},
    {Direction::kLeft, "key_hidari.png", "key_hidari_pushed.png", {-105, 0}},
}};

}  // namespace

KeyLayer::KeyLayer(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      pad_(add()),
      ok_(add<engine::Button>({}, "btn_ok.png", "btn_ok_pushed.png", [this] { PushOk(); })) {
  pad_.add<engine::Sprite>({}, "key_back.png");
  pad_.add<engine::Sprite>({}, "key_center.png");
  for (size_t i = 0; i < kArrows.size(); ++i) {
    // `arrows_[i]` must stay the sprite of `kArrows[i]`: `KeyPush` and `show_held` pair the two by
    // index.
    arrows_[i] = &pad_.add<engine::Sprite>(kArrows[i].offset, kArrows[i].picture);
  }
  KeyLayer::Key_Pos_Change();

  listen({.began = [this](Vec2 point) { onTouchBegan(point); },
          .moved = [this](Vec2 point) { KeyPush(point); },
          .ended = [this](Vec2) { onTouchEnded(); }});
}

void KeyLayer::Key_Pos_Change() {
  const KeyLayout layout = key_layout(game_.store);
  pad_.set_position(layout.pad);
  ok_.set_position(layout.ok);
}

Vec2 KeyLayer::arrow_position(Direction direction) const {
  for (const Arrow& arrow : kArrows) {
    // With the pad at (170, 235) the up arrow is at (170, 235 + 105) = (170, 340).
    if (arrow.direction == direction) return pad_.position() + arrow.offset;
  }
  return pad_.position();
}

engine::Node::Claim KeyLayer::claim_touch(Vec2 point) const {
  steering_ = shown();
  return Node::claim_touch(point);
}

void KeyLayer::onTouchBegan(Vec2 point) { KeyPush(point); }

void KeyLayer::KeyPush(Vec2 point) {
  if (!steering_ || !shown() || game_.store.get(key::menu) == 1) return;
  // Where no arrow contains the point nothing changes, so a finger that slides into a gap keeps
  // its last direction until it lifts.
  for (size_t i = 0; i < kArrows.size(); ++i) {
    if (arrows_[i]->screen_box().contains(point)) return KeyPush2(kArrows[i].direction);
  }
}

void KeyLayer::KeyPush2(Direction direction) {
  const int code = static_cast<int>(direction);
  if (game_.store.get(key::oldmove) == code) return;
  show_held(direction);
  // Written before the call, so that `move_push` finds the new direction in the store.
  game_.store.set(key::move, code);
  game_.store.set(key::oldmove, code);
  game_.map.call(&MapHooks::move_push);
}

// Heard whatever has begun meanwhile: a release that was missed would keep the party walking.
void KeyLayer::onTouchEnded() {
  steering_ = false;
  game_.store.set(key::move, 0);
  // Were this left standing, `KeyPush2` would take the next press of the same arrow for a repeat
  // and return early.
  game_.store.set(key::oldmove, 0);
  show_held(Direction::kNone);
}

void KeyLayer::PushOk() {
  Common(game_).se_select(sound::kButton);
  game_.map.call(&MapHooks::mes_posset);
}

// `kNone` matches none of the four arrows, so it draws them all released and brings the OK button
// back.
void KeyLayer::show_held(Direction direction) {
  for (size_t i = 0; i < kArrows.size(); ++i) {
    const Arrow& arrow = kArrows[i];
    arrows_[i]->set_picture(arrow.direction == direction ? arrow.pressed_picture : arrow.picture);
  }
  const bool idle = direction == Direction::kNone;
  ok_.set_visible(idle);
  game_.hud.call(&HudHooks::movevis, idle);
}

}  // namespace tarnwick
