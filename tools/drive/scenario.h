// Runs scenario files; docs/scenarios.md gives their language.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/data.h"

namespace drive {

struct Tally {
  int passed = 0;
  int failed = 0;
};

struct ScenarioOptions {
  std::uint64_t seed = 1;
  /// Keep the store here, instead of an empty one in memory for each case.
  std::string data_folder;
  /// Takes what `print` prints and the failures, a whole line or more at a time.
  std::function<void(std::string_view)> print;
};

/// The first failure of a case is printed as "FILE:LINE: message", and the next case goes on.
void run_scenario(const base::DataFile& file, const ScenarioOptions& options, Tally& tally);

}  // namespace drive
