// Breaks a text into lines: English at spaces, Japanese between almost any two characters.
#pragma once

#include <string_view>

#include "engine/text_style.h"

namespace engine {

class Typeface;

[[nodiscard]] TextBlock lay_out(std::string_view text, const TextStyle& style, Typeface& typeface);

}  // namespace engine
