// The order in which coupons are handed out.
// Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include "base/random.h"
#include "platform/store.h"

namespace tarnwick {

/// Moves the current position past the withdrawn coupons.
void CouponNGCheck(Store& store);

/// Draws a new order from position `first` on, out of the coupons that do not come before it.
void CouponShuffle(Store& store, base::Random& random, int first);

}  // namespace tarnwick
