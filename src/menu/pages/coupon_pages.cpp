#include "menu/pages/coupon_pages.h"

#include "core/ui/widgets.h"
#include "engine/scroll_view.h"
#include "menu/pages/dialogs.h"
#include "menu/pages/top_page.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

constexpr std::string_view kBand = "obi_coupon.png";
constexpr engine::Place kBackButton{156, 162};
constexpr int kTopRowY = 950;
constexpr int kAreaPitch = 200;
constexpr int kThumbnailPitch = 220;
constexpr int kArrowY = 690;

}  // namespace

CouponAreasPage::CouponAreasPage(engine::Node& parent, MenuLayer& menu)
    : Page(parent, menu, Tab::kCoupons, kBand) {
  for (int area = 1; area <= kCouponAreas; ++area) {
    ui::add_button(*this, {360, kTopRowY - (area - 1) * kAreaPitch},
                   fmt::format("coupon_area{}", area),
                   sounding([&menu, area] { menu.turn_to<CouponListPage>(CouponShelf{area}); }));
  }
  add_back(kBackButton, [&menu] { menu.turn_to<TopPage>(); });
}

CouponListPage::CouponListPage(engine::Node& parent, MenuLayer& menu, CouponShelf shelf)
    : Page(parent, menu, Tab::kCoupons, kBand) {
  const std::vector<int> coupons = Coupon_Set(store(), shelf.area);
  const auto count = static_cast<int>(coupons.size());
  const int first = shelf.page * kCouponsPerPage;
  for (int cell = 0; cell < kCouponsPerPage && first + cell < count; ++cell) {
    const int coupon = coupons.at(first + cell);
    add<engine::Button>({cell % 2 == 0 ? 200 : 520, kTopRowY - cell / 2 * kThumbnailPitch},
                        fmt::format("coupont{}.png", coupon), "", sounding([&menu, coupon, shelf] {
                          menu.turn_to<CouponPage>(coupon, shelf);
                        }));
  }
  if (coupons.empty()) add_remark({360, kArrowY}, "no_coupons");

  const auto add_arrow = [&](int x, std::string_view name, int page) {
    if (page < 0 || page > Get_Max_Page(count)) return;
    const CouponShelf next{shelf.area, page};
    ui::add_button(*this, {x, kArrowY}, name,
                   sounding([&menu, next] { menu.turn_to<CouponListPage>(next); }));
  };
  add_arrow(30, "btn_mae", shelf.page - 1);
  add_arrow(690, "btn_next", shelf.page + 1);
  add_back(kBackButton, [&menu] { menu.turn_to<CouponAreasPage>(); });
}

CouponPage::CouponPage(engine::Node& parent, MenuLayer& menu, int coupon, CouponShelf shelf)
    : Page(parent, menu, Tab::kCoupons, kBand), coupon_(coupon) {
  auto& view = add<engine::ScrollView>({0, 280}, engine::Size{engine::kScreenWidth, 790});
  view.set_inner_height(1500);
  Node& sheet = view.content();
  sheet.add<engine::Sprite>({360, 740}, fmt::format("coupon_img{}.png", coupon));
  const bool has_page = coupon != kCouponWithoutPage;
  if (has_page) ui::add_button(sheet, {230, 270}, "coupon_url", [this] { PushCouURL(); });
  ui::add_button(sheet, {has_page ? 490 : 360, 270}, "gps_map", [this] { PushCouMap(); });
  ui::add_button(sheet, {360, 170}, "coupon_end", sounding([this] { PushCouEnd(); }));
  ui::add_button(
      *this, {360, 200}, "btn_menu_close",
      sounding([&menu, shelf] { menu.turn_to<CouponListPage>(shelf); }, sound::kRefusal));
}

void CouponPage::PushCouURL() const {
  game().platform.device.appOpenURL(game().platform.settings.coupon(coupon_).page);
}

void CouponPage::PushCouMap() const {
  game().platform.device.appOpenURL(game().platform.settings.coupon(coupon_).map);
}

void CouponPage::PushCouEnd() {
  auto& prompt = add<Prompt>(kDialog, text(store(), "coupon_goes"));
  prompt.ask_yes_no(text(store(), "use_coupon"), [this, &prompt](bool yes) {
    play(sound::kButton);
    if (!yes) return prompt.remove();
    use_coupon(store(), coupon_);
    store().flush();
    menu().turn_to<CouponListPage>(CouponShelf{});
  });
}

}  // namespace tarnwick::menu
