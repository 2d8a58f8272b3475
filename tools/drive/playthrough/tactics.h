// The orders that a sensible player gives in a round. Nothing here changes the fight.
#pragma once

#include <vector>

#include "battle/rules/fight.h"

namespace drive {

struct MemberOrder {
  tarnwick::battle::Slot member = 0;
  tarnwick::battle::Order order;
};

enum class Stakes {
  kOrdinary,  ///< More fights will follow, so MP and items are spared.
  kBoss,
};

/// An order for each member who awaits one.
[[nodiscard]] std::vector<MemberOrder> plan_round(const tarnwick::battle::Fight& fight,
                                                  Stakes stakes);

}  // namespace drive
