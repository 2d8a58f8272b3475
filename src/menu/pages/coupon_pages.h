// The coupons: their areas, the list of an area, and one coupon in full.
#pragma once

#include "menu/pages/dialogs.h"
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

 private:
  void PushCouponArea(int area);
};

class CouponListPage : public Page {
 public:
  /// The thumbnails come in two formats, "png" and "jpg".
  CouponListPage(engine::Node& parent, MenuLayer& menu, CouponShelf shelf,
                 std::string_view format = "png");

 private:
  void PushThumCoupon(int coupon);
  void add_arrow(int x, std::string_view name, int leads_to_page);

  CouponShelf shelf_;
};

class CouponPage : public Page {
 public:
  /// Closing leads back to `shelf`.
  CouponPage(engine::Node& parent, MenuLayer& menu, int coupon, CouponShelf shelf);

 private:
  void PushCouURL() const;
  void PushCouMap() const;
  void PushCouEnd();
  void PushYesNo(bool yes, Prompt& prompt);

  int coupon_;
};

}  // namespace tarnwick::menu
