/*
 * Gives out one coupon per call while the town is below its limit, and answers the text to show.
 * The position in the drawn order is moved on first, and the coupon is then looked up there.
 */
#include "explore/town/coupon_giver.h"

#include "core/common.h"
#include "core/coupons.h"
#include "core/game.h"
#include "core/keys.h"
#include "scripts/dungeon/treasure.h"

namespace tarnwick {
namespace {

constexpr int kHandedOut = 1;
constexpr int kNewCouponText = 483;
constexpr int kNoMoreCouponsText = 484;

/// Whether the town has handed out fewer coupons than its share.
bool now_max_coupon_check(const Store& store, int town) {
  // With a maximum of 3, counts 0 to 2 pass and 3 does not.
  return store.get(key::town_coupon_now(town)) < store.get(key::town_coupon_max(town));
}

}  // namespace

std::string coupon_get(Game& game, int town) {
  Store& store = game.store;
  const Common common(game);
  if (!now_max_coupon_check(store, town)) return common.jp_eng_name_change(kNoMoreCouponsText);

  store.add(key::now_coupon, 1);
  CouponNGCheck(store);
  // The position is read again, after `CouponNGCheck` has run.
  const int coupon = store.get(key::coupon_no(store.get(key::now_coupon)));
  if (coupon == 0) return common.jp_eng_name_change(kNoMoreCouponsText);

  store.set(key::coupon_get(coupon), kHandedOut);
  store.add(key::town_coupon_now(town), 1);
  start_fanfare(game);
  store.flush();
  return common.jp_eng_name_change(kNewCouponText);
}

}  // namespace tarnwick
