/*
 * Holds the table of functions that expressions can call and runs them by name. The number of
 * arguments is checked against the table before a function runs, so the functions index their
 * arguments without checks of their own. Those that take colours resolve names through the
 * caller's scope first.
 */
#include "bake/pictures/functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "bake/pictures/colour.h"
#include "base/random.h"

namespace bake::pictures {
namespace {

// Borrows the arguments and the scope, and is only good for the length of one call.
struct Call {
  const std::vector<Value>& values;
  const Scope& scope;

  double operator[](std::size_t i) const { return values[i].number(); }
  std::string colour(std::size_t i) const { return resolve_colour(values[i].text(), scope); }
  // The strength for shade() and light(), which may leave it out.
  double amount() const { return values.size() > 1 ? values[1].number() : 1; }
};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// From 0 up to 1, decided by the arguments alone, so that every bake gives the same bytes.
Value scatter(const Call& call) {
  std::string seed;
  // The comma keeps the arguments apart: without it, (1, 23) and (12, 3) would give the same seed.
  for (const Value& value : call.values) seed += value.text() + ',';
  return Value(base::Random(base::hash(seed)).fraction());
}

Value pick(const Call& call) {
  const auto choices = static_cast<long>(call.values.size()) - 1;
  // The index wraps around in both directions. With three choices, 4 leaves 1 and picks the
  // second; -1 leaves -1, which the next line turns into 2, the third.
  const long index = static_cast<long>(std::floor(call[0])) % choices;
  return call.values[static_cast<std::size_t>(1 + (index + choices) % choices)];
}

Value pad(const Call& call) {
  // Fills with zeros on the left, so 7 at width 3 becomes 007. Longer text is not cut, and a
  // negative width counts as 0.
  return Value(fmt::format("{:0>{}}", call.values[0].text(), std::max(0L, std::lround(call[1]))));
}

Value has(const Call& call) {
  // Looks for a whole word in a list separated by blanks. The added blanks keep `hat` from being
  // found in `hats`, and let the first and last words match.
  return Value((" " + call.values[0].text() + " ").find(" " + call.values[1].text() + " ") !=
               std::string::npos);
}

struct Function {
  std::string_view name;
  std::size_t fewest;
  std::size_t most;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  Value (*run)(const Call&);
};

constexpr std::size_t kAny = SIZE_MAX;
// min and max return the winning argument itself. clamp applies the upper bound last, so that
// bound wins if the two are the wrong way round: (5, 8, 3) gives 3.
constexpr Function kFunctions[] = {
    {"abs", 1, 1, [](const Call& c) { return Value(std::abs(c[0])); }},
    {"floor", 1, 1, [](const Call& c) { return Value(std::floor(c[0])); }},
    {"round", 1, 1, [](const Call& c) { return Value(std::round(c[0])); }},
    {"sqrt", 1, 1, [](const Call& c) { return Value(std::sqrt(c[0])); }},
    {"pow", 2, 2, [](const Call& c) { return Value(std::pow(c[0], c[1])); }},
    {"sin", 1, 1, [](const Call& c) { return Value(std::sin(radians(c[0]))); }},
    {"cos", 1, 1, [](const Call& c) { return Value(std::cos(radians(c[0]))); }},
    {"min", 2, kAny, [](const Call& c) { return std::ranges::min(c.values, {}, &Value::number); }},
    {"max", 2, kAny, [](const Call& c) { return std::ranges::max(c.values, {}, &Value::number); }},
    {"clamp", 3, 3, [](const Call& c) { return Value(std::min(std::max(c[0], c[1]), c[2])); }},
    {"lerp", 3, 3, [](const Call& c) { return Value(std::lerp(c[0], c[1], c[2])); }},
    {"rand", 1, kAny, scatter},
    {"pick", 2, kAny, pick},
    {"pad", 2, 2, pad},
    {"has", 2, 2, has},
    {"mix", 3, 3, [](const Call& c) { return Value(mix(c.colour(0), c.colour(1), c[2])); }},
    {"shade", 1, 2, [](const Call& c) { return Value(shade(c.colour(0), c.amount())); }},
    {"light", 1, 2, [](const Call& c) { return Value(light(c.colour(0), c.amount())); }},
};

}  // namespace

Value call_function(std::string_view name, const std::vector<Value>& arguments,
                    const Scope& scope) {
  const auto* function = std::ranges::find(kFunctions, name, &Function::name);
  if (function == std::end(kFunctions)) throw Mistake(fmt::format("no function \"{}\"", name));
  // This check is what keeps the indexing in Call within bounds.
  if (arguments.size() < function->fewest || arguments.size() > function->most) {
    throw Mistake(fmt::format("{}() cannot take {} arguments", name, arguments.size()));
  }
  return function->run({arguments, scope});
}

}  // namespace bake::pictures
