/*
 * Resolves colour names through the scope and computes blends, shades and sunlit tones. The mixing
 * functions parse hex colours into three channels from 0 to 255, work on them as doubles, and
 * round only when spelling the result. They throw a Mistake for anything that is not hex, so names
 * must be resolved first.
 */
#include "bake/pictures/colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::pictures {
namespace {

using Rgb = std::array<double, 3>;

// Ends the search when names refer to each other in a circle.
constexpr int kLongestNameChain = 8;
/// What each channel keeps in the shade.
constexpr Rgb kShadeFilter = {0.86, 0.81, 0.87};
/// The weaker channels lose more, which keeps a shade as rich as its colour.
constexpr double kShadeSaturation = 0.28;
constexpr const char* kSunlight = "#fffbe6";
constexpr double kSunlightShare = 0.35;

Rgb parse(const std::string& colour) {
  const bool well_formed = (colour.size() == 4 || colour.size() == 7) && colour[0] == '#' &&
                           colour.find_first_not_of("0123456789abcdefABCDEF", 1) == colour.npos;
  if (!well_formed) throw Mistake(fmt::format("\"{}\" is not a colour", colour));
  const std::size_t digits = colour.size() / 3;
  Rgb rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    // A single digit is doubled by the factor 17: "f" is 15 and becomes 255, just as "ff" does.
    rgb[i] = std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
  }
  return rgb;
}

std::string spell(const Rgb& rgb) {
  const auto byte = [&](std::size_t i) { return std::lround(std::clamp(rgb[i], 0.0, 255.0)); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(0), byte(1), byte(2));
}

}  // namespace

// A word that the scope does not know comes back as it is, which lets "none" through and leaves it
// to the caller to refuse the rest.
std::string resolve_colour(std::string colour, const Scope& scope) {
  for (int step = 0; step < kLongestNameChain && !colour.starts_with('#'); ++step) {
    const Value* value = scope.find(colour);
    if (value == nullptr) break;
    colour = value->text();
  }
  return colour;
}

std::string mix(const std::string& from, const std::string& to, double amount) {
  Rgb rgb = parse(from);
  const Rgb target = parse(to);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::lerp(rgb[i], target[i], amount);
  return spell(rgb);
}

std::string shade(const std::string& colour, double amount) {
  Rgb rgb = parse(colour);
  const double strongest = std::ranges::max(rgb);
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    // The added 1 avoids dividing by zero for black. In "#804020" the green 64 has richness (65 /
    // 129) ^ 0.28, about 0.83, and falls to 43, while the red 128 has richness 1 and falls to 110.
    const double richness = std::pow((rgb[i] + 1) / (strongest + 1), kShadeSaturation);
    rgb[i] *= std::pow(kShadeFilter[i] * richness, amount);
  }
  return spell(rgb);
}

std::string light(const std::string& colour, double amount) {
  // The cap stops the mix at full sunlight, from an amount of about 2.9 upwards.
  return mix(colour, kSunlight, std::min(1.0, kSunlightShare * amount));
}

}  // namespace bake::pictures
