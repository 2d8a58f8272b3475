// The one way in which the maps' tables and scripts say "only when": story=0-14,47+ entry=3.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"
#include "base/number_set.h"

namespace tarnwick {

class Store;

using base::NumberSet;

/// Where the party is and how far the game has come: everything that a condition can ask.
struct Situation {
  int map = 0;
  int area = 0;
  int entry = 0;
  int story = 0;
  /// Holds the flags; without a store every flag is 0.
  const Store* store = nullptr;
  /// For the place of a saved game, its slot: a flag that slots keep is read from this slot's copy,
  /// as loading the slot would leave it. 0 for the game being played.
  int slot = 0;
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
