// The conditions of `expect` and `until`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/player.h"
#include "drive/words.h"

namespace drive {

struct Condition {
  std::function<bool()> holds;
  /// What is the case now, for the message of a failure.
  std::function<std::string()> found;
};

[[nodiscard]] Condition read_condition(Words& words, Player& player);

/// A key's value as a scenario would write it.
[[nodiscard]] std::string describe_key(const tarnwick::Store& store, std::string_view name);

}  // namespace drive
