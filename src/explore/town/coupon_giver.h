// Townspeople who hand out the coupons of local shops. No town has one at present.
#pragma once

#include <string>

namespace tarnwick {

struct Game;

/// Hands out the next coupon in the order that `CouponShuffle` drew, with the fanfare, if
/// the town has one left. Answers the page that says so, or that there are no more.
std::string coupon_get(Game& game, int town);

}  // namespace tarnwick
