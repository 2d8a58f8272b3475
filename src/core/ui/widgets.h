// Labels and buttons the way the game's screens make them.
#pragma once

#include <functional>
#include <string_view>

#include "engine/button.h"
#include "engine/label.h"

namespace tarnwick::ui {

// Text colours from the palette of the pictures.
inline constexpr engine::Color kInk{56, 38, 58};
inline constexpr engine::Color kCream{255, 246, 224};
inline constexpr engine::Color kGold{255, 205, 74};
/// For remarks, on a dark ground.
inline constexpr engine::Color kMist{176, 205, 228};
/// For a figure that would rise or fall, on a dark ground.
inline constexpr engine::Color kBetter{150, 232, 140};
inline constexpr engine::Color kWorse{255, 140, 125};

/// The opacity of a button that would do nothing.
inline constexpr float kOutOfUse = 0.4F;

/// A label with its `anchor` point on `place`.
engine::Label& add_label(engine::Node& parent, engine::Place place, std::string_view text,
                         const engine::TextStyle& style,
                         engine::Vec2 anchor = engine::anchor::kCentre);

/// One line that takes smaller letters rather than grow wider than `width`.
[[nodiscard]] engine::TextStyle one_line(int size, int width,
                                         engine::Align align = engine::Align::kLeft,
                                         engine::Color color = engine::kWhite);

/// A button of the pictures `name`.png and `name`_pushed.png.
engine::Button& add_button(engine::Node& parent, engine::Place place, std::string_view name,
                           engine::Callback on_press);
/// The same, as the next button of a menu.
engine::Button& add_button(engine::Menu& menu, std::string_view name, engine::Callback on_press);

/// Yes and No side by side, `padding` apart and centred on `place`.
engine::Menu& add_yes_no(engine::Node& parent, engine::Place place, float padding,
                         const std::function<void(bool yes)>& on_answer);

/// A child that starts hidden.
template <typename T = engine::Node, typename... Args>
T& add_hidden(engine::Node& parent, engine::Place place = {}, Args&&... args) {
  T& child = parent.add<T>(place, std::forward<Args>(args)...);
  child.hide();
  return child;
}

}  // namespace tarnwick::ui
