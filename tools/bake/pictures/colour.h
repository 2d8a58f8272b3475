// Colour names and the mixing behind the two-tone shading.
#pragma once

#include <string>

#include "bake/pictures/value.h"

namespace bake::pictures {

/// Follows names ("hair" holds "chestnut", which holds "#8a5234") to what they stand for.
[[nodiscard]] std::string resolve_colour(std::string colour, const Scope& scope);

/// `from` moved towards `to` by `amount`, 0 to 1. All colours here are "#rgb" or "#rrggbb".
[[nodiscard]] std::string mix(const std::string& from, const std::string& to, double amount);

/// The colour away from the light: darker and towards plum, never grey. The usual amount is 1.
[[nodiscard]] std::string shade(const std::string& colour, double amount);

/// The colour in warm sunlight. The usual amount is 1.
[[nodiscard]] std::string light(const std::string& colour, double amount);

}  // namespace bake::pictures
