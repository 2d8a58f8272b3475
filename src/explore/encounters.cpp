/*
 * Draws a distance in half steps and takes two off for each counted step.
 */
#include "explore/encounters.h"

#include "base/random.h"
#include "battle/rules/encounter.h"
#include "core/keys.h"

namespace tarnwick {

EncounterCountdown::EncounterCountdown(base::Random& random, int least) {
  constexpr int kSpread = 60;
  // If 25 is drawn on top of 40, the 33rd counted step brings the battle: 65 - 66 is below 0.
  half_steps_ = least + random.below(kSpread);
}

bool EncounterCountdown::step(const Situation& now) {
  if (now.store->get(key::encount_cancel) != 0) return false;
  if (!battle::is_inhabited(now.map, now.area)) return false;
  half_steps_ -= 2;
  return half_steps_ <= 0;
}

}  // namespace tarnwick
