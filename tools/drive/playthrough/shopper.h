// Deciding what to buy.
#pragma once

#include <optional>
#include <vector>

#include "core/types.h"
#include "platform/store.h"

namespace drive {

struct Purchase {
  int item = 0;
  int count = 1;
  /// Who puts it on; nobody for a consumable.
  tarnwick::Character wearer = tarnwick::Character::kNone;
};

/// The most useful of the goods that the party can afford and still pay for a night in `town`:
/// remedies first, then the equipment that gains most for its price.
[[nodiscard]] std::optional<Purchase> next_purchase(const tarnwick::Store& store,
                                                    const std::vector<int>& goods, int town);

}  // namespace drive
