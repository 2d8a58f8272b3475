// How long things take at the battle speed that the player has chosen.
#pragma once

#include "core/keys.h"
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
  if (is_fast(store)) return {.frame = 0.01, .message = 0.3, .fall = 0.5, .moment = moment};
  return {.frame = 0.05, .message = 1, .fall = 1, .moment = moment};
}

}  // namespace tarnwick::battle
