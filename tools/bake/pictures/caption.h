// Words in pictures, set in the game's typeface and shrunk until they fit.
#pragma once

#include <string>

namespace bake::pictures {

inline constexpr const char* kTypeface = "BIZ UDPGothic";

struct Caption {
  /// The two characters \n separate lines.
  std::string text;
  /// `y` is the middle of the lines; `x` is their start, middle or end, as `anchor` says.
  double x = 0;
  double y = 0;
  std::string anchor;
  double size = 0;
  /// From one line to the next, as a share of the size.
  double pitch = 0;
  /// The widest that a line may become.
  double width = 0;
  std::string fill;
  /// The outline's colour, or empty for none.
  std::string outline;
};

/// The SVG elements that draw the caption.
[[nodiscard]] std::string caption_svg(const Caption& caption);

/// `text` made safe to stand in XML.
[[nodiscard]] std::string escaped(const std::string& text);

}  // namespace bake::pictures
