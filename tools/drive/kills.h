// Kills the game while it saves, and looks at what the store then holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "drive/scenario.h"

namespace drive {

struct KillOptions {
  int kills = 0;
  std::uint64_t seed = 1;
  /// This program, which `keep_saving` runs when given `kKeepSaving` and a data folder.
  std::string program;
  std::function<void(std::string_view)> print;
};

inline constexpr std::string_view kKeepSaving = "--keep-saving";

/// Saves slot after slot in the real store in `folder`, each time the whole game with every key
/// set to the number of the save, and prints that number once the save has returned. Ends only
/// when it is killed, or on a failure.
int keep_saving(const std::string& folder);

/// Kills `program` running `keep_saving` with SIGKILL at random moments, and after each kill
/// requires that the store opens as it is and that each slot is wholly the save that was
/// reported last for it, or wholly the one under way. Each kill is a case of `tally`.
void kill_while_saving(const KillOptions& options, Tally& tally);

}  // namespace drive
