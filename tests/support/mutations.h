// Damage of the kind that a disk, a network or a careless hand does to a file.
#pragma once

#include <string>
#include <string_view>

#include "base/random.h"

namespace tarnwick {

/// `original` with one to three of: a byte changed, a run of bytes lost, doubled or put in from
/// nowhere, or the end cut off.
inline std::string mutated(std::string_view original, base::Random& random) {
  std::string bytes(original);
  for (int change = random.between(1, 3); change > 0 && !bytes.empty(); --change) {
    const int size = static_cast<int>(bytes.size());
    const auto at = static_cast<size_t>(random.below(size));
    const auto run =
        static_cast<size_t>(random.between(1, std::min(size - static_cast<int>(at), 16)));
    switch (random.below(5)) {
      case 0:
        bytes[at] = static_cast<char>(random.below(256));
        break;
      case 1:
        bytes.erase(at, run);
        break;
      case 2:
        bytes.insert(at, bytes.substr(at, run));
        break;
      case 3:
        for (size_t inserted = 0; inserted < run; ++inserted) {
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       static_cast<char>(random.below(256)));
        }
        break;
      default:
        bytes.resize(at);
    }
  }
  return bytes;
}

}  // namespace tarnwick
