// How a text looks and where its lines go.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  int size = 26;
  Color color = kWhite;
  int outline = 0;  ///< Width in pixels.
  Color outline_color = kBlack;
  /// With a width the text wraps; a side of zero is as long as the text needs.
  Size box;
  Align align = Align::kLeft;
  VerticalAlign vertical_align = VerticalAlign::kTop;
  /// Takes smaller letters, rather than wrapping, when a line is wider than the box.
  bool shrinks = false;
};

/// A text laid out in lines.
struct TextBlock {
  struct Line {
    std::string text;
    int left = 0;  ///< From the left of `ink`.
  };

  TextStyle style;  ///< With the size that it shrank to.
  std::vector<Line> lines;
  int line_pitch = 0;
  Size size;  ///< Of the label.
  Rect ink;   ///< Where the lines and their outline lie, from the label's bottom left corner.
};

}  // namespace engine
