// The stat formula: how base values, equipment and abilities make a character's fighting values.
#pragma once

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

/// Recomputes attack, defence, speed, maximum HP and maximum MP, and lowers the current HP and MP
/// to the new maxima. Call it after every change of a base value, of equipment or of abilities.
void Soubi_St_Set3(Store& store, Character who);

/// The attack (for the weapon slot) or the defence (for armour, shield and helmet) shown for
/// wearing `candidate` in `slot`; 0 for the accessory slot.
[[nodiscard]] int Soubi_St_Set(const Store& store, int candidate, Character who, EquipSlot slot);

/// How many of the six ability places a character's abilities open: 3, 5 or 6.
[[nodiscard]] int open_ability_places(const Store& store, Character who);

/// Empties the party's ability places that are not open, then updates the encounter ward.
void Abi_Cnt_Check(Store& store);

/// Whether an item is a sacred weapon and the character has the ability to wield those.
[[nodiscard]] bool seiken_soubi(const Store& store, Character who, int item);

}  // namespace tarnwick
