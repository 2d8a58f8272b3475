// The one way in which the maps' tables and scripts say "only when": story=0-14,47+ entry=3.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"

namespace tarnwick {

class Store;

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
  NumberSet(std::string_view text, const base::Line& line);

  [[nodiscard]] bool contains(int number) const;
  [[nodiscard]] bool is_any() const { return ranges_.empty(); }
  /// The first number written; 0 for the set of all.
  [[nodiscard]] int first() const { return is_any() ? 0 : ranges_.front().first; }
  /// Empty for the set of all.
  [[nodiscard]] const std::vector<Range>& ranges() const { return ranges_; }

 private:
  std::vector<Range> ranges_;
};

/// Where the party is and how far the game has come: everything that a condition can ask.
struct Situation {
  int map = 0;
  int area = 0;
  int entry = 0;
  int story = 0;
  /// Holds the flags; without a store every flag is 0.
  const Store* store = nullptr;
};

struct Condition {
  /// A whole number of the store and the values it may have.
  struct Flag {
    std::string key;
    NumberSet values;
  };

  NumberSet story;
  NumberSet entry;
  NumberSet area;
  std::vector<Flag> flags;

  [[nodiscard]] bool holds(const Situation& now) const;
};

/// Terms such as "story=3" between spaces, or "-" for always.
[[nodiscard]] Condition parse_condition(std::string_view text, const base::Line& line);

}  // namespace tarnwick
