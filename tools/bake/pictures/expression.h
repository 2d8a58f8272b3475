// The arithmetic between braces in picture templates.
#pragma once

#include <string>
#include <string_view>

#include "bake/pictures/value.h"

namespace bake::pictures {

/// The value of an expression such as `w / 2 + sin(30 * i)`. Throws a Mistake.
[[nodiscard]] Value evaluate(std::string_view expression, const Scope& scope);

/// `text` with each `{expression}` replaced by its value. Throws a Mistake.
[[nodiscard]] std::string substitute(std::string_view text, const Scope& scope);

}  // namespace bake::pictures
