// The state that a game starts from.
#pragma once

#include "platform/store.h"

namespace tarnwick {

/// The town entry of the opening.
inline constexpr int kOpeningEntry = 3;

/// Writes the values of a new game and leaves alone what belongs to the installation (language,
/// coupons, jewels, voice packs). When `key::newgameplus` names a slot, the characters, money, bag,
/// abilities and shrine rewards come from that slot.
void start_new_game(Store& store);

/// The values that a game needs from outside the slots: the limits of purse and bag, and the
/// spacing of choices.
[[nodiscard]] StoreValues game_limits();

inline constexpr int kDefaultVolume = 5;

}  // namespace tarnwick
