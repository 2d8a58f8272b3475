/*
 * Turns a caption into SVG text. Each line is measured with Cairo at a large size, the whole
 * caption is shrunk until its longest line fits, and the lines are then spread evenly around the
 * caption's middle. An outline, if asked for, is a stroked copy of the same lines underneath.
 */
#include "bake/pictures/caption.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "bake/pictures/surface.h"
#include "base/text.h"

namespace bake::pictures {
namespace {

/// Shares of the type size.
constexpr double kMiddleToBaseline = 0.38;
constexpr double kOutlineWidth = 0.2;

/// The line's length at type size 1.
double measure(const std::string& line) {
  // Large enough for hinting not to count.
  constexpr double kSize = 1000;
  // Cairo shares one face among all who ask for it by name.
  static std::mutex face_in_use;
  // Taken before the surface and pen are made, so it is released only after both are gone.
  const std::lock_guard lock(face_in_use);
  const Surface surface = blank_surface(1, 1);
  const Pen pen = pen_on(surface);
  cairo_select_font_face(pen.get(), kTypeface, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(pen.get(), kSize);
  cairo_text_extents_t extents;
  cairo_text_extents(pen.get(), line.c_str(), &extents);
  return extents.x_advance / kSize;
}

}  // namespace

std::string escaped(const std::string& text) {
  std::string safe;
  for (const char letter : text) {
    if (letter == '&' || letter == '<' || letter == '"') {
      // Writes a numeric reference, so & becomes &#38; and needs no named entity.
      safe += fmt::format("&#{};", static_cast<int>(letter));
    } else {
      safe += letter;
    }
  }
  return safe;
}

std::string caption_svg(const Caption& caption) {
  const std::string text = base::replace_all(caption.text, "\\n", "\n");
  const auto pieces = base::split(text, '\n');
  const std::vector<std::string> lines(pieces.begin(), pieces.end());
  double size = caption.size;
  // One size serves all lines. With a width of 300, a line of length 12 brings a size of 28 down
  // to 25. Empty lines have no length to divide by.
  for (const std::string& line : lines) {
    if (!line.empty()) size = std::min(size, caption.width / measure(line));
  }

  std::string texts;
  const double height = caption.pitch * static_cast<double>(lines.size() - 1);
  // Three lines at pitch 1.2 span 2.4 sizes, so the first baseline lies 0.38 - 1.2 = -0.82 sizes
  // from `y` and the second 0.38 below it.
  double baseline = caption.y + size * (kMiddleToBaseline - height / 2);
  for (const std::string& line : lines) {
    texts +=
        fmt::format(R"(<text x="{}" y="{:.2f}">{}</text>)", caption.x, baseline, escaped(line));
    baseline += size * caption.pitch;
  }

  std::string svg =
      fmt::format(R"(<g font-size="{:.2f}" text-anchor="{}" fill="{}" stroke="none">)", size,
                  caption.anchor, caption.fill);
  // The outline goes first, so that the plain text covers the inner half of its stroke.
  if (!caption.outline.empty()) {
    svg += fmt::format(R"(<g stroke="{}" stroke-width="{:.2f}">{}</g>)", caption.outline,
                       size * kOutlineWidth, texts);
  }
  return svg + texts + "</g>";
}

}  // namespace bake::pictures
