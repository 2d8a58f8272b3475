// What a night at the inn and a revival at the church cost.
#pragma once

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

[[nodiscard]] int inn_price(int town);

/// What the church asks to revive a member.
[[nodiscard]] int revival_price(const Store& store, Character who);

/// Takes the offering, which the caller has checked, and restores all HP and MP.
void revive(Store& store, Character who);

}  // namespace tarnwick
