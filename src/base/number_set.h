// A cell of a table that stands for many numbers.
#pragma once

#include <string_view>
#include <vector>

#include "base/data.h"

namespace base {

/// A set of whole numbers from 0 up, written "7", "0-14,47+" or "-" for all of them.
class NumberSet {
 public:
  struct Range {
    int first = 0;
    int last = 0;  ///< Included; the largest int for an open end.
  };

  /// All numbers.
  NumberSet() = default;
  /// Fails at `line` when `text` is no set.
  NumberSet(std::string_view text, const Line& line);

  [[nodiscard]] bool contains(int number) const;
  /// Whether some number is in both.
  [[nodiscard]] bool overlaps(const NumberSet& other) const;
  [[nodiscard]] bool is_any() const { return ranges_.empty(); }
  /// The first number written; 0 for the set of all.
  [[nodiscard]] int first() const { return is_any() ? 0 : ranges_.front().first; }
  /// Empty for the set of all.
  [[nodiscard]] const std::vector<Range>& ranges() const { return ranges_; }

 private:
  std::vector<Range> ranges_;
};

}  // namespace base
