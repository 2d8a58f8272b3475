#include "menu/gold_layer.h"

#include <string>

#include "core/common.h"
#include "core/keys.h"
#include "engine/sprite.h"

namespace tarnwick {
namespace {

using engine::Align;

constexpr engine::Place kWindow{360, 1230, /*z=*/-1};
constexpr int kLabelHeight = 50;
/// The place and the hint end before the money begins.
constexpr int kNameWidth = 470;
constexpr int kNameX = 60 + kNameWidth / 2;

}  // namespace

GoldLayer::GoldLayer(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      money_(add_label({644, 1240}, 122, Align::kLeft)),
      jewels_(add_label({593, 1200}, 50, Align::kCentre)),
      hint_(add_label({kNameX, 1195}, kNameWidth, Align::kLeft)) {
  add<engine::Sprite>(kWindow, "gold_window.png");
  add_label({kNameX, 1243}, kNameWidth, Align::kLeft)
      .set_text(Common(game).area_name(game.store.get(key::lastmap)));
  GoldLayer::Set_Gold();
  GoldLayer::Set_GPS_Point();
  GoldLayer::Set_Next_Area();
}

void GoldLayer::Set_Gold() { money_.set_text(std::to_string(Common(game_).GetGold())); }

void GoldLayer::Set_GPS_Point() {
  jewels_.set_text(std::to_string(game_.store.get(key::gps_point)));
}

void GoldLayer::Set_Next_Area() { hint_.set_text(Common(game_).story_hint()); }

engine::Label& GoldLayer::add_label(engine::Vec2 centre, int width, Align align) {
  return add<engine::Label>(centre, "",
                            engine::TextStyle{.size = game_.store.get(key::msize) - 2,
                                              .box = {width, kLabelHeight},
                                              .align = align,
                                              .shrinks = true});
}

}  // namespace tarnwick
