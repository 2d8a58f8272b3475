// The node that shows a text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/text_style.h"

namespace engine {

class Label : public Node {
 public:
  Label(Node& parent, std::string_view text, const TextStyle& style)
      : Node(parent), text_(text), style_(style) {}

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Shown as it stands, with "\n" between lines.
  void set_text(std::string_view text);
  [[nodiscard]] const TextStyle& style() const { return style_; }
  void set_style(const TextStyle& style);
  void set_color(Color color);

  [[nodiscard]] Size size() const override { return block().size; }
  /// Laid out when first needed, so a label that nobody looks at costs nothing.
  [[nodiscard]] const TextBlock& block() const;

 private:
  void draw(Canvas& canvas, const Placement& placement) const override;

  std::string text_;
  TextStyle style_;
  mutable std::shared_ptr<const TextBlock> block_;
};

}  // namespace engine
