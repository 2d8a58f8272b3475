// Picture buttons, and menus that line them up.
#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

/// Swallows a touch that begins on it while it is shown, and fires on release inside.
class Button : public Sprite {
 public:
  /// With an empty `pressed` it keeps its picture under the finger.
  Button(Node& parent, std::string_view normal, std::string_view pressed, Callback on_press);

  void set_pictures(std::string_view normal, std::string_view pressed = {});
  [[nodiscard]] const std::string& normal_picture() const { return normal_; }
  /// A disabled button lets touches through.
  void set_enabled(bool enabled) { enabled_ = enabled; }
  [[nodiscard]] bool enabled() const { return enabled_; }

 private:
  [[nodiscard]] bool is_under(Vec2 point) const;
  void set_held(bool held);

  [[nodiscard]] Claim claim_touch(Vec2 point) const override;
  void touch_began(Vec2 point) override { touch_moved(point); }
  void touch_moved(Vec2 point) override { set_held(is_under(point)); }
  void touch_ended(Vec2 point) override;
  void touch_cancelled() override { set_held(false); }

  std::string normal_;
  std::string pressed_;
  Callback on_press_;
  bool enabled_ = true;
};

/// Buttons side by side or one below the other, centred on the menu's position.
class Menu : public Node {
 public:
  enum class Layout { kRow, kColumn };

  /// `padding` lies between the edges of neighbours.
  explicit Menu(Node& parent, float padding = 0, Layout layout = Layout::kRow)
      : Node(parent), padding_(padding), layout_(layout) {}

  /// Adds a button to the right of, or below, the others.
  Button& add_button(std::string_view normal, std::string_view pressed, Callback on_press);
  /// Lines the buttons up again, after their pictures have changed.
  void arrange();

 private:
  float padding_;
  Layout layout_;
};

}  // namespace engine
