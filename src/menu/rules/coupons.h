// The coupons of Kelpmoor's shops. They belong to the installation, not to a saved game.
#pragma once

#include <vector>

#include "platform/store.h"

namespace tarnwick::menu {

inline constexpr int kCouponAreas = 3;
/// The only area whose shops offer any.
inline constexpr int kCouponHomeArea = 1;
inline constexpr int kCouponsPerPage = 8;
/// Its shop has no web page.
inline constexpr int kCouponWithoutPage = 10;

/// The unused coupons of an area.
[[nodiscard]] std::vector<int> Coupon_Set(const Store& store, int area);

/// The last page of a list of `count` coupons; pages count from 0.
[[nodiscard]] constexpr int Get_Max_Page(int count) {
  return count == 0 ? 0 : (count - 1) / kCouponsPerPage;
}

void use_coupon(Store& store, int coupon);

}  // namespace tarnwick::menu
