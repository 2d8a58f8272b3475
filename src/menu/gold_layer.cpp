/*
 * Builds the header's window and copies figures from the store into its labels. The labels do not
 * follow the store by themselves: after a change the matching setter has to be called, as the
 * shrine does for jewels through the hud hook.
 */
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

// The middle of each label's left edge, and its width. The place and the hint end before the
// coin, and seven digits of money before the edge of the screen.
constexpr engine::Vec2 kPlace{60, 1245};
constexpr engine::Vec2 kHint{60, 1195};
constexpr int kNameWidth = 470;
constexpr engine::Vec2 kMoney{583, 1240};
constexpr int kMoneyWidth = 122;
constexpr engine::Vec2 kJewels{568, 1202};
constexpr engine::Vec2 kGems{568, 1192};
constexpr int kCountWidth = 50;

}  // namespace

GoldLayer::GoldLayer(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      window_(add()),
      money_(add_label(kMoney, kMoneyWidth, Align::kLeft)),
      jewels_(add_label(kJewels, kCountWidth, Align::kCentre)),
      gems_(add_label(kGems, kCountWidth, Align::kCentre)),
      hint_(add_label(kHint, kNameWidth, Align::kLeft)) {
  window_.add<engine::Sprite>(kWindow, "gold_window.png");
  // No reference to this label is kept, so the place stays as it was when the header was built.
  add_label(kPlace, kNameWidth, Align::kLeft)
      .set_text(Common(game).area_name(game.store.get(key::lastmap)));
  gems_.hide();
  // The setters are virtual. Naming the class shows that no override of a derived class can run
  // during construction.
  GoldLayer::Set_Gold();
  GoldLayer::Set_GPS_Point();
  GoldLayer::Set_Ruby();
  GoldLayer::Set_Next_Area();
}

void GoldLayer::Set_Gold() { money_.set_text(std::to_string(Common(game_).GetGold())); }

void GoldLayer::Set_GPS_Point() {
  jewels_.set_text(std::to_string(game_.store.get(key::gps_point)));
}

void GoldLayer::Set_Ruby() { gems_.set_text(std::to_string(game_.store.get(key::ruby))); }

// Writes into the jewels' own label, so a later Set_GPS_Point puts the jewels back.
void GoldLayer::Set_Orb() { jewels_.set_text(std::to_string(game_.store.get(key::orb))); }

void GoldLayer::Set_Next_Area() { hint_.set_text(Common(game_).story_hint()); }

// Runs while the members are still being initialised, so game_ and window_ must stay declared
// before the labels. The text size is read only here, and a new setting shows once the header is
// rebuilt.
engine::Label& GoldLayer::add_label(engine::Vec2 left, int width, Align align) {
  const engine::TextStyle style{.size = game_.store.get(key::msize) - 2,
                                .box = {width, kLabelHeight},
                                .align = align,
                                .shrinks = true};
  auto& label = window_.add<engine::Label>(left, "", style);
  label.set_anchor(engine::anchor::kLeft);
  return label;
}

}  // namespace tarnwick
