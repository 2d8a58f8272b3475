/*
 * Reads a table cell into inclusive ranges and tests numbers or other sets against them, with an
 * empty list standing for every number.
 */
#include "base/number_set.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/text.h"

namespace base {
namespace {

NumberSet::Range parse_range(std::string_view text, const Line& line) {
  if (text.ends_with('+')) {
    return {line.to_int(text.substr(0, text.size() - 1)), std::numeric_limits<int>::max()};
  }
  const size_t dash = text.find('-');
  // Without a dash, npos makes substr() take the whole text, so "7" becomes 7 to 7.
  const int first = line.to_int(text.substr(0, dash));
  const int last = dash == std::string_view::npos ? first : line.to_int(text.substr(dash + 1));
  if (last < first) line.fail(fmt::format("the range {} runs backwards", text));
  return {first, last};
}

}  // namespace

NumberSet::NumberSet(std::string_view text, const Line& line) {
  // A lone "-" has to be caught here: parse_range() would find no number before the dash and fail.
  if (text.empty() || text == "-") return;
  for (const std::string_view range : split(text, ',')) {
    ranges_.push_back(parse_range(range, line));
  }
}

bool NumberSet::contains(int number) const {
  return is_any() || std::ranges::any_of(ranges_, [number](const Range& range) {
           return range.first <= number && number <= range.last;
         });
}

bool NumberSet::overlaps(const NumberSet& other) const {
  if (is_any() || other.is_any()) return true;
  return std::ranges::any_of(ranges_, [&](const Range& mine) {
    return std::ranges::any_of(other.ranges_, [&](const Range& theirs) {
      // Two ranges meet when each starts no later than the other ends: 0-14 and 14-20 share 14.
      return mine.first <= theirs.last && theirs.first <= mine.last;
    });
  });
}

}  // namespace base
