// The one typeface, at any size: measures and rasterises text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/sdl_handles.h"
#include "engine/text_style.h"

namespace engine {

/// The typeface sets its opening single quote at the right of a wide cell, so that after an opening
/// double quote or a space it stands apart from its word. It is drawn with the blank on its left
/// cut to the one on its right, as narrow as the straight ' that closes it.
inline constexpr char32_t kOpeningSingleQuote = U'\u2018';
inline constexpr std::string_view kOpeningSingleQuoteText = "\u2018";

/// For one thread at a time. If the file is missing, texts have no width and are not drawn.
class Typeface {
 public:
  explicit Typeface(std::string path);
  ~Typeface();

  /// Of one line, in pixels.
  [[nodiscard]] int width(std::string_view line, int size);
  [[nodiscard]] bool has_glyph(char32_t character);
  /// A picture of the size of the block's ink.
  [[nodiscard]] Surface rasterise(const TextBlock& block);

 private:
  class Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
