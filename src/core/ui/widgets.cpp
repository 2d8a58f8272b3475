/*
 * Builds the labels, buttons and menus that screens share from a few arguments. Both forms of
 * add_button derive their two pictures from one base name, and add_yes_no relies on the menu form.
 */
#include "core/ui/widgets.h"

#include <string>

namespace tarnwick::ui {
namespace {

// So "btn_yes" stands for btn_yes.png and btn_yes_pushed.png, and callers pass the name without an
// ending.
std::string normal_picture(std::string_view name) { return std::string(name) + ".png"; }
std::string pushed_picture(std::string_view name) { return std::string(name) + "_pushed.png"; }

}  // namespace

engine::Label& add_label(engine::Node& parent, engine::Place place, std::string_view text,
                         const engine::TextStyle& style, engine::Vec2 anchor) {
  auto& label = parent.add<engine::Label>(place, text, style);
  label.set_anchor(anchor);
  return label;
}

engine::TextStyle one_line(int size, int width, engine::Align align, engine::Color color) {
  // Text that should keep its size, such as an item's description, needs a style of its own
  // without `shrinks`.
  return {.size = size, .color = color, .box = {width, 0}, .align = align, .shrinks = true};
}

engine::Button& add_button(engine::Node& parent, engine::Place place, std::string_view name,
                           engine::Callback on_press) {
  return parent.add<engine::Button>(place, normal_picture(name), pushed_picture(name),
                                    std::move(on_press));
}

engine::Button& add_button(engine::Menu& menu, std::string_view name, engine::Callback on_press) {
  return menu.add_button(normal_picture(name), pushed_picture(name), std::move(on_press));
}

engine::Menu& add_yes_no(engine::Node& parent, engine::Place place, float padding,
                         const std::function<void(bool)>& on_answer) {
  auto& menu = parent.add<engine::Menu>(place, padding);
  // Each button keeps its own copy of on_answer, so the caller's function need not outlive this
  // call.
  add_button(menu, "btn_yes", [on_answer] { on_answer(true); });
  add_button(menu, "btn_no", [on_answer] { on_answer(false); });
  return menu;
}

}  // namespace tarnwick::ui
