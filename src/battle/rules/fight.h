// The state of one fight, from the hand-over in the store to its outcome.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "battle/rules/fighter.h"
#include "battle/rules/texts.h"
#include "platform/store.h"

namespace tarnwick::battle {

enum class Outcome { kRunning, kWon, kLost, kFled };

/// What all rules of a battle work on. It knows no screen and no clock.
class Fight {
 public:
  /// Reads the party from the store and calls up the enemies that the store asks for.
  Fight(Store& game_store, base::Random& game_random);

  [[nodiscard]] Fighter& operator[](Slot slot) { return fighters[slot]; }
  [[nodiscard]] const Fighter& operator[](Slot slot) const { return fighters[slot]; }

  [[nodiscard]] std::vector<Slot> standing_members() const;
  [[nodiscard]] std::vector<Slot> standing_enemies() const;

  /// Takes HP, and knocks the fighter out at none. Answers whether it fell.
  bool hurt(Slot slot, int amount);
  /// Knocks a fighter out, which may decide the fight.
  void Death_St_Reset(Slot slot);
  /// Decides the fight if one side has fallen; when both have, it is lost.
  void Battle_End_Check();

  [[nodiscard]] bool may_flee() const;
  /// Ends the fight one time in two; otherwise the party loses this round's turns.
  bool try_to_flee();

  [[nodiscard]] Outcome outcome() const { return outcome_; }

  /// A text of texts.tsv in the current language, its places filled with `values`.
  template <typename... Values>
  [[nodiscard]] std::string text(std::string_view id, const Values&... values) const {
    return fmt::vformat(text_table().at(id).in(store), fmt::make_format_args(values...));
  }

  Store& store;
  base::Random& random;
  Fighters fighters;

 private:
  void gather_party();
  void Enemy_Select();
  void decide(Outcome outcome);
  /// Writes the party's HP and MP back to the store.
  void Battle_End_Deta_Set();

  Outcome outcome_ = Outcome::kRunning;
};

}  // namespace tarnwick::battle
