/*
 * Lists the coupons of the home area that are still unused and marks one as used, with one stored
 * number per coupon in which 0 means unused.
 */
#include "menu/rules/coupons.h"

#include "core/keys.h"
#include "platform/settings.h"

namespace tarnwick::menu {

std::vector<int> Coupon_Set(const Store& store, int area) {
  std::vector<int> coupons;
  if (area != kCouponHomeArea) return coupons;
  for (int coupon = 1; coupon <= kCouponCount; ++coupon) {
    if (store.get(key::coupon_get(coupon)) == 0) coupons.push_back(coupon);
  }
  return coupons;
}

void use_coupon(Store& store, int coupon) {
  constexpr int kUsed = 2;
  // Any value but 0 keeps the coupon out of Coupon_Set.
  store.set(key::coupon_get(coupon), kUsed);
}

}  // namespace tarnwick::menu
