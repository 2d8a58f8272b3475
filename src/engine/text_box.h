// A box in which the player types one line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/text_style.h"

namespace engine {

class Label;

/// A tap inside starts editing; the return key or a tap elsewhere ends it.
class TextBox : public Node {
 public:
  enum class Event { kBegan, kChanged, kReturn, kEnded };

  struct Options {
    Size size;
    std::string picture;  ///< Cut in nine, so that its corners keep their size.
    TextStyle style;
    std::string placeholder;
    size_t max_characters = 0;
    std::function<void(Event, const std::string& text)> on_event;
  };

  TextBox(Node& parent, Options options);

  [[nodiscard]] const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  [[nodiscard]] bool editing() const { return editing_ && shown(); }
  [[nodiscard]] Size size() const override { return options_.size; }

  // From the keyboard.
  void type(std::string_view letters);
  void erase_last();
  void press_return();

 private:
  void set_editing(bool editing);
  void edit(std::string_view text);
  void notify(Event event) const;
  void refresh();

  void draw(Canvas& canvas, const Placement& placement) const override;
  [[nodiscard]] Claim claim_touch(Vec2 point) const override;
  void touch_began(Vec2 point) override { set_editing(screen_box().contains(point)); }

  Options options_;
  std::string text_;
  Label& label_;
  bool editing_ = false;
};

/// The box below `root` that is being edited, or null.
[[nodiscard]] TextBox* edited_text_box(Node& root);

}  // namespace engine
