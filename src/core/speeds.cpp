/*
 * Turns each choice of speed into a stored flag of 1 or 0 and fixed timings, smaller for fast;
 * setting a flag alone would leave the old timings stored.
 */
#include "core/speeds.h"

#include "core/keys.h"

namespace tarnwick {

void set_fast_walking(Store& store, bool fast) {
  store.set(key::move_speed, fast ? 1 : 0);
  store.set(key::pcmove, fast ? 0.135F : 0.2F);
  store.set(key::amove, fast ? 0.115F : 0.18F);
}

void set_fast_text(Store& store, bool fast) {
  store.set(key::kaiwa_speed, fast ? 1 : 0);
  store.set(key::kaiwa, fast ? 0.01F : 0.05F);
}

void set_fast_battles(Store& store, bool fast) {
  store.set(key::battle_speed, fast ? 1 : 0);
  store.set(key::at_wait, fast ? 0.3F : 0.8F);
}

}  // namespace tarnwick
