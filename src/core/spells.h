// The spell table: spells, sword skills, cooperation attacks and the names of enemy actions.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/texts.h"

namespace tarnwick {

struct Spell {
  Bilingual name;
  Bilingual about;
  /// The cost before abilities change it.
  int mp = 0;
};

[[nodiscard]] const std::map<int, Spell>& all_spells();

/// A blank spell for a number without an entry.
[[nodiscard]] const Spell& find_spell(int spell);

/// A character's spells in the order they were learnt.
[[nodiscard]] std::vector<int> known_spells(const Store& store, Character who);

/// Replaces a character's spell list.
void set_known_spells(Store& store, Character who, std::span<const int> spells);

}  // namespace tarnwick
