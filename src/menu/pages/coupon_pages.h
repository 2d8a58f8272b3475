// The coupons: their areas, the list of an area, and one coupon in full.
#pragma once

#include "menu/pages/page.h"
#include "menu/rules/coupons.h"

namespace tarnwick::menu {

/// A page of an area's list.
struct CouponShelf {
  int area = kCouponHomeArea;
  int page = 0;
};

class CouponAreasPage : public Page {
 public:
  CouponAreasPage(engine::Node& parent, MenuLayer& menu);
};

class CouponListPage : public Page {
 public:
  CouponListPage(engine::Node& parent, MenuLayer& menu, CouponShelf shelf);
};

class CouponPage : public Page {
 public:
  /// Closing leads back to `shelf`.
  CouponPage(engine::Node& parent, MenuLayer& menu, int coupon, CouponShelf shelf);

 private:
  void PushCouURL() const;
  void PushCouMap() const;
  void PushCouEnd();

  int coupon_;
};

}  // namespace tarnwick::menu
