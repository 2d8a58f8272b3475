// How long things take at the battle speed that the player has chosen.
#pragma once

#include "core/keys.h"
#include "core/speeds.h"
#include "engine/time.h"

namespace tarnwick::battle {

struct Pace {
  engine::Seconds frame;    ///< Of an effect or a cut-in.
  engine::Seconds message;  ///< Between automatic taps, and how long a message holds them off.
  engine::Seconds fall;     ///< A defeated enemy's fade.
  engine::Seconds moment;   ///< An action's opening line, and its figures.
};

[[nodiscard]] inline bool is_fast(const Store& store) { return store.get(key::battle_speed) != 0; }

[[nodiscard]] inline Pace pace(const Store& store) {
  const engine::Seconds moment = store.get(key::at_wait);
  return is_fast(store) ? Pace{0.01, 0.3, 0.5, moment} : Pace{0.05, 1, 1, moment};
}

inline void set_fast(Store& store, bool fast) {
  set_fast_battles(store, fast);
  store.flush();
}

}  // namespace tarnwick::battle
