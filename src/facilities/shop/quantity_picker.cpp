/*
 * Lets the player set a number from 1 to 9 by tapping it and hands the result to the handler given
 * to open. The picker does not close itself, so whoever opened it decides what follows.
 */
#include "facilities/shop/quantity_picker.h"

#include <fmt/core.h>

#include "core/common.h"
#include "core/sounds.h"
#include "core/ui/widgets.h"

namespace tarnwick {
namespace {

constexpr int kMostPieces = 9;
constexpr engine::Vec2 kNumber{210, 180};
constexpr engine::Vec2 kAccept{510, 180};

}  // namespace

QuantityPicker::QuantityPicker(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      // The plate round the small number counts too, as a finger would expect, and holds it.
      number_(add<engine::Button>(kNumber, "shop_count.png", "", [this] {
                PushNum();
              }).add<engine::Button>(engine::Place(), "", "", [this] { PushNum(); })) {
  ui::add_button(*this, kAccept, "btn_yes", [this] { PushKetei(); });
}

void QuantityPicker::open(Handler on_accept) {
  // Must be set before the accept button can be tapped, as calling an empty std::function throws.
  on_accept_ = std::move(on_accept);
  set_quantity(1);
  show();
}

void QuantityPicker::set_quantity(int quantity) {
  quantity_ = quantity;
  number_.set_pictures(fmt::format("no{}.png", quantity));
}

void QuantityPicker::PushNum() {
  Common(game_).se_select(sound::kButton);
  // Wraps round at the top: 3 becomes 4, and 9 % 9 + 1 brings 9 back to 1.
  set_quantity(quantity_ % kMostPieces + 1);
}

void QuantityPicker::PushKetei() {
  Common(game_).se_select(sound::kButton);
  on_accept_(quantity_);
}

}  // namespace tarnwick
