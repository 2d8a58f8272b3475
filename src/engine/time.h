// Game time.
#pragma once

#include <cstdint>

namespace engine {

using Seconds = double;

/// Due times are whole microseconds, so that equal delays compare equal and chains never drift.
using Microseconds = std::int64_t;

/// The fixed step by which time advances: 60 to the second.
inline constexpr Microseconds kTick = 16'667;

[[nodiscard]] constexpr Microseconds to_microseconds(Seconds time) {
  return time > 0 ? static_cast<Microseconds>(time * 1e6 + 0.5) : 0;
}
[[nodiscard]] constexpr Seconds to_seconds(Microseconds time) {
  return static_cast<Seconds>(time) / 1e6;
}

}  // namespace engine
