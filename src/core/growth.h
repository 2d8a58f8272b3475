// How characters grow: the experience a level takes, what it brings, and the spells it teaches.
// Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include "base/random.h"
#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

/// What one level adds to a character's base values.
struct Gains {
  int hp = 0;
  int mp = 0;
  int at = 0;
  int df = 0;
  int sp = 0;
};

/// The table's gains for reaching `level`; none for a character or level without a row.
[[nodiscard]] Gains table_gains(Character who, int level);

/// The gains of the level being announced, as Battle_sub::StUp has handed them over.
[[nodiscard]] Gains announced_gains(const Store& store);

/// Whether a character has the experience for its next level, and there is one.
[[nodiscard]] bool level_is_due(const Store& store, Character who);

/// Raises the base values and derives the stats anew. The current HP and MP do not rise.
void apply_gains(Store& store, Character who, const Gains& gains);

namespace Battle_sub {

/// The total experience with which a character leaves `level` for the next; out of reach for a
/// character or level without an entry.
[[nodiscard]] int lvup_exp_check(Character who, int level);

/// Draws the gains for reaching `level` and hands them over in the store: the table's, each one
/// point higher half the time.
void StUp(Store& store, Character who, int level, base::Random& random);

/// Teaches the spell of `level` and hands it over in key::get_mahou1; 0 when the level has none.
void MahouGetCheck(Store& store, Character who, int level);

/// Teaches a spell, unless the character knows it.
void MahouCheck(Store& store, Character who, int spell);

}  // namespace Battle_sub

}  // namespace tarnwick
