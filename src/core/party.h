// Who is in the party, how they rest, which abilities they have set, and their money.
// Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

[[nodiscard]] Character party_member(const Store& store, int position);

/// The party in marching order.
[[nodiscard]] std::vector<Character> party(const Store& store);

/// Sets the party's size and line-up; `Character::kNone` keeps a position as it was. Everyone in
/// the new party is made whole, knocked out or not, and forgets the command to repeat.
void change_party(Store& store, int size, const std::array<Character, kMaxPartySize>& line_up);

/// Refills HP and MP of everyone in the party who is not knocked out.
void rest_party(Store& store);

/// Refills one character's HP and MP.
void make_whole(Store& store, Character who);

void forget_repeat_command(Store& store, int position);

/// Whether one of a character's six ability places holds this ability.
[[nodiscard]] bool has_ability(const Store& store, Character who, int ability);

/// Brings `key::encount_cancel` up to date after a change of party or abilities.
void update_encounter_ward(Store& store);

/// Both cap the money at `key::max_gold`; there is no lower bound.
void set_gold(Store& store, int amount);
void add_gold(Store& store, int amount);

}  // namespace tarnwick
