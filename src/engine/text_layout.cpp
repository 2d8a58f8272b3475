/*
 * Turns a text into placed lines in one pass through `lay_out`. It first settles the letter size,
 * then breaks the lines at that size, and finally measures them to align them with each other and
 * within the box. The order matters, since breaks depend on the size and the placing depends on
 * the widest line.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/typeface.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.15F;
constexpr int kSmallestSize = 12;

constexpr std::u32string_view kNeverFirst =
    U"、。，．！？）」』】ー…・～ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)";
constexpr std::u32string_view kNeverLast = U"（「『【(";

// The order of the tests decides. A run of spaces stays with the line it ends, and after a space
// even a character of `kNeverFirst` may start a line. Otherwise a break needs a wide character on
// one side: "日a" may part, "ab" and "日。" may not.
bool may_break_between(char32_t before, char32_t after) {
  constexpr char32_t kFirstWideCharacter = 0x3000;
  if (after == U' ') return false;
  if (before == U' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

std::string_view without_trailing_spaces(std::string_view line) {
  // For a line of nothing but spaces, `npos` + 1 wraps to 0 and the result is empty.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

/// The length in bytes of the longest start of `text` that fits and ends at a break. A word wider
/// than the whole line is cut.
size_t first_line_length(std::string_view text, int size, int width, Typeface& typeface) {
  const auto characters = base::characters(text);
  size_t last_break = 0;
  size_t end = 0;
  for (size_t index = 0; index < characters.size(); ++index) {
    if (index > 0 && may_break_between(characters[index - 1].code, characters[index].code)) {
      last_break = end;
    }
    const size_t next_end = end + characters[index].bytes.size();
    // The first character is taken even if it is too wide, so that `break_lines` always moves on.
    // Spaces are not measured, as they are trimmed at the end of a line.
    if (index > 0 && characters[index].code != U' ' &&
        typeface.width(text.substr(0, next_end), size) > width) {
      // If 8 letters of "hello world" fit, the "r" is too much and the last break, at 6, is
      // returned: "hello " and then "world".
      return last_break > 0 ? last_break : end;
    }
    end = next_end;
  }
  return end;
}

std::vector<TextBlock::Line> break_lines(std::string_view text, const TextStyle& style,
                                         Typeface& typeface) {
  const int width = static_cast<int>(style.box.width);
  std::vector<TextBlock::Line> lines;
  for (std::string_view rest : base::split(text, '\n')) {
    rest = without_trailing_spaces(rest);
    // Runs at least once, so that an empty line of the text still yields a line.
    do {
      const bool fits = width <= 0 || typeface.width(rest, style.size) <= width;
      const size_t length =
          fits ? rest.size() : first_line_length(rest, style.size, width, typeface);
      lines.push_back({std::string(without_trailing_spaces(rest.substr(0, length)))});
      rest.remove_prefix(length);
    } while (!rest.empty());
  }
  return lines;
}

int fitting_size(std::string_view text, const TextStyle& style, Typeface& typeface) {
  int size = style.size;
  if (!style.shrinks || style.box.width <= 0) return size;
  for (const std::string_view line : base::split(text, '\n')) {
    // The size carries over from line to line and only falls, so it ends up fitting the widest. A
    // line still too wide at the smallest size is wrapped by `break_lines`.
    while (size > kSmallestSize &&
           typeface.width(without_trailing_spaces(line), size) > style.box.width) {
      --size;
    }
  }
  return size;
}

/// The share of the spare room that lies before something aligned to the start, middle or end.
template <typename Alignment>
float share_before(Alignment alignment) {
  // Relies on both enums listing start, middle and end in that order: 0, 1 and 2 give 0, 0.5 and
  // 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextBlock lay_out(std::string_view text, const TextStyle& style, Typeface& typeface) {
  const std::string composed = base::compose_marks(text);
  TextBlock block{.style = style};
  const int size = block.style.size = fitting_size(composed, style, typeface);
  block.lines = break_lines(composed, block.style, typeface);
  block.line_pitch = static_cast<int>(std::lround(static_cast<float>(size) * kLinePitch));

  int widest = 0;
  for (const auto& line : block.lines) widest = std::max(widest, typeface.width(line.text, size));
  for (auto& line : block.lines) {
    const auto spare = static_cast<float>(widest - typeface.width(line.text, size));
    // Aligned within the widest line, not the box; `corner` adds the rest. Centred in a box of
    // 100, with a widest line of 60, a line of 40 gets 10 here and 20 from `corner`, 30 in all.
    line.left = static_cast<int>(spare * share_before(style.align));
  }

  const Size lines(widest, block.line_pitch * std::ssize(block.lines));
  block.size = {style.box.width > 0 ? style.box.width : lines.width,
                style.box.height > 0 ? style.box.height : lines.height};
  const Vec2 corner((block.size.width - lines.width) * share_before(style.align),
                    (block.size.height - lines.height) * (1 - share_before(style.vertical_align)));
  const auto outline = static_cast<float>(style.outline);
  block.ink = {corner - Vec2(outline, outline),
               {lines.width + 2 * outline, lines.height + 2 * outline}};
  return block;
}

}  // namespace engine
