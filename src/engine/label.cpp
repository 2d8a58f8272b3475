/*
 * Keeps one layout of a text and shares it with the canvas. The setters drop it when it may no
 * longer fit, and the next request for the size or a drawing makes a new one.
 */
#include "engine/label.h"

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/text_layout.h"

namespace engine {

void Label::set_text(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  block_.reset();
}

void Label::set_style(const TextStyle& style) {
  style_ = style;
  block_.reset();
}

void Label::set_color(Color color) {
  if (std::exchange(style_.color, color) != color) block_.reset();
}

const TextBlock& Label::block() const {
  if (!block_) block_ = std::make_shared<TextBlock>(lay_out(text_, style_, assets().typeface()));
  return *block_;
}

void Label::draw(Canvas& canvas, const Placement& placement) const {
  if (text_.empty()) return;
  // This call also fills block_, so the pointer handed to the canvas below is not null.
  const Rect& ink = block().ink;
  const float scale = placement.scale;
  canvas.add(block_,
             {box_at(placement).origin + ink.origin * scale,
              {ink.size.width * scale, ink.size.height * scale}},
             placement.opacity);
}

}  // namespace engine
