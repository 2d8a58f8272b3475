/*
 * A value keeps a number, a text or both, so text that spells a number can be computed with and
 * still be written as it was given; scopes look names up from the inside out.
 */
#include "bake/pictures/value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ranges>

namespace bake::pictures {

Value::Value(std::string text) : text_(std::move(text)) {
  double number = 0;
  const char* end = text_.data() + text_.size();
  const auto [stop, error] = std::from_chars(text_.data(), end, number);
  // The whole text must be used up: "12px" stays text, and so does "inf".
  if (error == std::errc{} && stop == end && std::isfinite(number)) number_ = number;
}

double Value::number() const {
  if (!number_) throw Mistake(fmt::format("\"{}\" is not a number", text_));
  return *number_;
}

std::string Value::text() const {
  if (!number_ || !text_.empty()) return text_;
  // Adding zero turns -0 into 0, which matters in picture names.
  return fmt::format("{}", std::round(*number_ * 1000) / 1000 + 0.0);
}

bool Value::truth() const { return number_ ? *number_ != 0 : !text_.empty(); }

void Scope::set(std::string name, Value value) {
  values_.emplace_back(std::move(name), std::move(value));
}

const Value* Scope::find(std::string_view name) const {
  for (const Scope* scope = this; scope != nullptr; scope = scope->outer_.get()) {
    // Backwards, so that a later set() of the same name wins.
    for (const auto& [key, value] : scope->values_ | std::views::reverse) {
      if (key == name) return &value;
    }
  }
  return nullptr;
}

}  // namespace bake::pictures
