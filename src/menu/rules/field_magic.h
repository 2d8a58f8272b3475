// Casting outside battle: who has which spells, what they cost, and the casting itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu/rules/remedies.h"

namespace tarnwick::menu {

/// The spells that a character's magic page has places for.
[[nodiscard]] const std::vector<int>& spell_places(Character who);

/// The same places, with 0 for each spell that is not learnt yet.
[[nodiscard]] std::vector<int> Mahou_Set(const Store& store, Character who);

/// The MP that a spell takes from this caster. The battle has a rule of its own.
[[nodiscard]] int field_cost(const Store& store, Character caster, int spell);
void pay_for_spell(Store& store, Character caster, int spell);

/// Why the caster cannot cast the spell now, if he cannot.
[[nodiscard]] std::optional<std::string> casting_refusal(const Store& store, Character caster,
                                                         int spell);

Outcome cast_on_member(Store& store, base::Random& random, Character caster, int spell,
                       Character target);
/// Takes its MP even when nobody needed it.
Outcome cast_on_party(Store& store, base::Random& random, Character caster, int spell);

}  // namespace tarnwick::menu
