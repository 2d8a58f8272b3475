// Choosing what the members wear.
#pragma once

#include <vector>

#include "menu/rules/outfit.h"

namespace drive {

class MenuHands;

/// How much stronger a member would be with an item or an ability in a slot; the unit is about a
/// point of attack.
[[nodiscard]] double gain_from(const tarnwick::Store& store, tarnwick::Character who,
                               tarnwick::menu::OutfitSlot slot, int item);

/// Puts the best of the bag's equipment and of the party's abilities on.
void dress_party(MenuHands& hands, const tarnwick::Store& store);

/// The equipment in the bag that nobody will wear, not even a character who is away.
[[nodiscard]] std::vector<int> cast_offs(const tarnwick::Store& store);

}  // namespace drive
