// Random encounters, in dungeons and on the field.
#pragma once

#include "explore/condition.h"

namespace base {
class Random;
}

namespace tarnwick {

/// The distance to the next encounter. Every visit to a map draws a new one, and so does the
/// return from a battle.
class EncounterCountdown {
 public:
  // The least that is drawn, in half steps.
  static constexpr int kInDungeon = 40;
  static constexpr int kOnField = 30;

  EncounterCountdown(base::Random& random, int least);

  /// Counts a step, unless nobody lives here or the party wards enemies off. Answers whether the
  /// party meets them now.
  [[nodiscard]] bool step(const Situation& now);

 private:
  int half_steps_;
};

}  // namespace tarnwick
