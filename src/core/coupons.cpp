/*
 * Deals the coupon numbers from 1 to `key::max_coupon` out to numbered positions, and moves
 * `key::now_coupon` on while its position holds coupon 6 or 12.
 */
#include "core/coupons.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "core/keys.h"

namespace tarnwick {

void CouponNGCheck(Store& store) {
  constexpr std::array kWithdrawnCoupons = {6, 12};
  const auto current = [&] { return store.get(key::coupon_no(store.get(key::now_coupon))); };
  while (std::ranges::count(kWithdrawnCoupons, current()) > 0) store.add(key::now_coupon, 1);
}

void CouponShuffle(Store& store, base::Random& random, int first) {
  const int count = std::max(store.get(key::max_coupon), 0);
  std::vector<int> undrawn(count);
  std::iota(undrawn.begin(), undrawn.end(), 1);
  for (int position = 1; position <= count; ++position) {
    if (position >= first) store.set(key::coupon_no(position), random.one_of(undrawn));
    // Runs for kept positions as well as drawn ones, so no later draw can repeat their coupon.
    std::erase(undrawn, store.get(key::coupon_no(position)));
  }
}

}  // namespace tarnwick
