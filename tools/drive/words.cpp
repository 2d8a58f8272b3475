/*
 * Reads a scenario line by shrinking one view, rest_, kept trimmed so that the next word, quote or
 * # stands at its front. The words handed out point into the caller's text, which must outlive
 * them. A mismatch throws Failure, except in accept, which answers false.
 */
#include "drive/words.h"

#include <fmt/core.h>

#include "base/text.h"
#include "drive/headless_game.h"

namespace drive {
namespace {

template <typename Number>
Number required(std::optional<Number> number, std::string_view word) {
  if (!number) throw Failure(fmt::format("\"{}\" is not the number expected here", word));
  return *number;
}

}  // namespace

Words::Words(std::string_view line) : rest_(base::trim(line)) {}

bool Words::accept(std::string_view wanted) {
  // Tried on a copy, so that a mismatch leaves the line whole for the next guess in value().
  Words ahead = *this;
  if (empty() || ahead.word() != wanted) return false;
  *this = ahead;
  return true;
}

std::string_view Words::word() {
  if (empty()) throw Failure("the line ends too early");
  // Without a blank, npos makes this the whole remainder; a # inside a word, as in a#b, stays in
  // it.
  const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
  rest_ = base::trim(rest_.substr(first.size()));
  return first;
}

int Words::integer() {
  const std::string_view digits = word();
  return required(base::parse_int(digits), digits);
}

double Words::number() {
  const std::string_view digits = word();
  return required(base::parse_double(digits), digits);
}

std::string Words::text() {
  if (!at_text()) throw Failure("a text in double quotes is expected here");
  std::string text;
  for (size_t at = 1; at < rest_.size(); ++at) {
    if (rest_[at] == '"') {
      rest_ = base::trim(rest_.substr(at + 1));
      return text;
    }
    // The character after a backslash is taken here, so \" does not end the text.
    const bool escaped = rest_[at] == '\\' && at + 1 < rest_.size();
    if (escaped) ++at;
    text += escaped && rest_[at] == 'n' ? '\n' : rest_[at];
  }
  throw Failure("the closing quote is missing");
}

tarnwick::StoreValue Words::value() {
  if (at_text()) return text();
  if (accept("true")) return true;
  if (accept("false")) return false;
  const std::string_view digits = word();
  // Whole numbers go first, so 12 stays an int and 0.5 falls through to double.
  if (const auto whole = base::parse_int(digits)) return *whole;
  return required(base::parse_double(digits), digits);
}

std::string_view Words::rest() { return std::exchange(rest_, {}); }

void Words::expect_end() const {
  if (!empty()) throw Failure(fmt::format("\"{}\" is too much", rest_));
}

}  // namespace drive
