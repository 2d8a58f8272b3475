// The values that picture templates compute with, and the scopes that give them names.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake::pictures {

/// A mistake in a source, thrown where the place is unknown. The expander adds file and line.
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A number or a text. A text that spells a number counts as that number in arithmetic.
class Value {
 public:
  explicit Value(double number) : number_(number) {}
  explicit Value(std::string text);

  [[nodiscard]] bool is_number() const { return number_.has_value(); }
  /// Throws a Mistake for any other text.
  [[nodiscard]] double number() const;
  /// Computed numbers are written with at most three decimals.
  [[nodiscard]] std::string text() const;
  /// False for 0 and for the empty text.
  [[nodiscard]] bool truth() const;

 private:
  std::optional<double> number_;
  std::string text_;
};

/// Named values in front of an outer scope. Never changed once shared, so threads may read it.
class Scope {
 public:
  explicit Scope(std::shared_ptr<const Scope> outer = nullptr) : outer_(std::move(outer)) {}

  void set(std::string name, Value value);
  [[nodiscard]] const Value* find(std::string_view name) const;

 private:
  std::shared_ptr<const Scope> outer_;
  std::vector<std::pair<std::string, Value>> values_;
};

}  // namespace bake::pictures
