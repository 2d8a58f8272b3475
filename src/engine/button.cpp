/*
 * Shows a button's held or normal picture as a touch moves over it, runs its callback on a release
 * inside, and centres a menu's children along one axis.
 */
#include "engine/button.h"

namespace engine {

Button::Button(Node& parent, std::string_view normal, std::string_view pressed, Callback on_press)
    : Sprite(parent), on_press_(std::move(on_press)) {
  set_pictures(normal, pressed);
}

void Button::set_pictures(std::string_view normal, std::string_view pressed) {
  normal_ = normal;
  pressed_ = pressed.empty() ? normal : pressed;
  set_held(false);
}

bool Button::is_under(Vec2 point) const {
  return enabled_ && shown() && screen_box().contains(point);
}

void Button::set_held(bool held) { set_picture(held ? pressed_ : normal_); }

Node::Claim Button::claim_touch(Vec2 point) const {
  return is_under(point) ? Claim::kSwallow : Claim::kIgnore;
}

void Button::touch_ended(Vec2 point) {
  set_held(false);
  // The callback comes last, so no member is used after it.
  if (is_under(point) && on_press_) on_press_();
}

Button& Menu::add_button(std::string_view normal, std::string_view pressed, Callback on_press) {
  Button& button = add<Button>({}, normal, pressed, std::move(on_press));
  arrange();
  return button;
}

void Menu::arrange() {
  const bool row = layout_ == Layout::kRow;
  const auto extent = [row](const Node& node) {
    return row ? node.size().width : node.size().height;
  };
  // Starting at minus one padding leaves gaps only between children: two of width 100 with padding
  // 20 total 220, so their middles are at -60 and 60.
  float total = -padding_;
  for (const auto& child : children()) total += extent(*child) + padding_;
  float edge = -total / 2;
  for (const auto& child : children()) {
    const float middle = edge + extent(*child) / 2;
    // Negated so that the first child of a column is the topmost.
    child->set_position(row ? Vec2(middle, 0) : Vec2(0, -middle));
    edge += extent(*child) + padding_;
  }
}

}  // namespace engine
