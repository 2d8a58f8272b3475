/*
 * Keeps a line of text and mirrors it in a label, with a cursor while editing and a placeholder
 * while empty and idle. Keyboard input goes through `edit`, which stores the text, refreshes the
 * label and then notifies the owner. `set_text` skips the notice, so a handler can correct the
 * text without being called again.
 */
#include "engine/text_box.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/label.h"

namespace engine {
namespace {

constexpr float kTextInset = 20;
constexpr float kPlaceholderOpacity = 0.5F;
constexpr float kLargestCorner = 24;

/// The four edges of a length cut into corner, middle and corner.
std::array<float, 4> cuts(float length, float corner) {
  return {0, corner, length - corner, length};
}

}  // namespace

// `label_` reads its style from `options_`, not from the emptied parameter, so `options_` must
// stay declared before it.
TextBox::TextBox(Node& parent, Options options)
    : Node(parent), options_(std::move(options)), label_(add<Label>({}, "", options_.style)) {
  label_.set_anchor(anchor::kLeft);
  refresh();
}

void TextBox::set_text(std::string_view text) {
  text_ = text;
  refresh();
}

void TextBox::type(std::string_view letters) {
  std::string longer = text_;
  for (const base::Character& character : base::characters(letters)) {
    // The limit counts characters, not bytes: with room for 5, "abc" and then "xyz" give "abcxy".
    // The default limit of 0 lets nothing be typed.
    if (base::characters(longer).size() < options_.max_characters) longer += character.bytes;
  }
  edit(longer);
}

void TextBox::erase_last() {
  if (text_.empty()) return;
  // Takes off all the bytes of the last character, such as the three of "か" in UTF-8.
  edit(text_.substr(0, text_.size() - base::characters(text_).back().bytes.size()));
}

void TextBox::press_return() {
  // An edited box thus reports `kEnded` before `kReturn`; one that is not being edited reports
  // `kReturn` alone.
  set_editing(false);
  notify(Event::kReturn);
}

void TextBox::set_editing(bool editing) {
  if (std::exchange(editing_, editing) == editing) return;
  refresh();
  notify(editing ? Event::kBegan : Event::kEnded);
}

void TextBox::edit(std::string_view text) {
  if (text == text_) return;
  set_text(text);
  notify(Event::kChanged);
}

void TextBox::notify(Event event) const {
  if (options_.on_event) options_.on_event(event, text_);
}

void TextBox::refresh() {
  const bool vacant = text_.empty() && !editing_;
  // The cursor goes into the label only and never becomes part of `text_`.
  label_.set_text(vacant ? options_.placeholder : text_ + (editing_ ? "|" : ""));
  label_.set_opacity(vacant ? kPlaceholderOpacity : 1);
}

void TextBox::draw(Canvas& canvas, const Placement& placement) const {
  const Rect box = box_at(placement);
  if (const Picture* picture = assets().picture(options_.picture)) {
    // Corners shrink to fit a low box or picture: a picture 60 high in a box 50 high gives min(24,
    // 25, 20) = 20, so rows of 20, 20, 20 are drawn as 20, 10, 20.
    const float corner = std::min({kLargestCorner, box.size.height / 2, picture->size.height / 3});
    const auto from_x = cuts(picture->size.width, corner), to_x = cuts(box.size.width, corner);
    const auto from_y = cuts(picture->size.height, corner), to_y = cuts(box.size.height, corner);
    for (size_t row = 0; row < 3; ++row) {
      for (size_t column = 0; column < 3; ++column) {
        const Crop piece{static_cast<int>(from_x[column]), static_cast<int>(from_y[row]),
                         static_cast<int>(from_x[column + 1] - from_x[column]),
                         static_cast<int>(from_y[row + 1] - from_y[row])};
        canvas.add(PicturePiece{picture, piece},
                   {{box.left() + to_x[column], box.top() - to_y[row + 1]},
                    {to_x[column + 1] - to_x[column], to_y[row + 1] - to_y[row]}},
                   placement.opacity);
      }
    }
  }
  // Only here is it known where the anchor has put the box.
  label_.set_position(Vec2(box.left() + kTextInset, box.centre().y) - placement.position);
}

Node::Claim TextBox::claim_touch(Vec2 point) const {
  if (!shown()) return Claim::kIgnore;
  // A touch outside is followed rather than ignored, because `touch_began` ends the editing when
  // the point is not in the box.
  return screen_box().contains(point) ? Claim::kSwallow : Claim::kFollow;
}

TextBox* edited_text_box(Node& root) {
  TextBox* found = nullptr;
  for_each_shown<TextBox>(root, [&](TextBox& box) {
    if (box.editing()) found = &box;
  });
  return found;
}

}  // namespace engine
