/*
 * Leads from the coupon areas to the list of one area and on to a single coupon, which can be
 * looked up or used up. A `CouponShelf` travels along with the area and page, so that closing a
 * coupon returns to the list page it was opened from. Each step builds a new page through
 * `turn_to`, and the list asks `Coupon_Set` for its coupons as it is built. Going back from a list
 * leads to the areas, and from there to the top page.
 */
#include "menu/pages/coupon_pages.h"

#include <array>

#include "core/ui/widgets.h"
#include "engine/scroll_view.h"
#include "menu/pages/top_page.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

constexpr std::string_view kBand = "obi_coupon.png";
constexpr engine::Place kBackButton{156, 162};
constexpr int kTopRowY = 960;
constexpr int kAreaPitch = 200;
// Two columns of 280-wide coupons, drawn in from the arrows at the edges so that neither touches
// a coupon, and rows close enough that the last keeps clear of the back button.
constexpr std::array kColumnX = {210, 510};
constexpr int kThumbnailPitch = 215;
constexpr int kArrowY = 690;

std::string thumbnail(int coupon, std::string_view format) {
  return fmt::format("coupont{}.{}", coupon, format);
}

}  // namespace

CouponAreasPage::CouponAreasPage(engine::Node& parent, MenuLayer& menu)
    : Page(parent, menu, Tab::kCoupons, "obi_menu.png") {
  // Areas count from 1: area 1 stands at y 960 and area 2 at 960 - 200 = 760. The same number
  // picks the ticket, "coupont1.png" for area 1.
  for (int area = 1; area <= kCouponAreas; ++area) {
    // A ticket, tucked into a wallet with the area's name.
    add<engine::Button>({360, kTopRowY - (area - 1) * kAreaPitch}, thumbnail(area, "png"), "",
                        sounding([this, area] { PushCouponArea(area); }))
        .add<engine::Sprite>({}, fmt::format("coupon_area{}.png", area));
  }
  add_back(kBackButton, [&menu] { menu.turn_to<TopPage>(); });
}

void CouponAreasPage::PushCouponArea(int area) {
  menu().turn_to<CouponListPage>(CouponShelf{area}, "jpg");
}

CouponListPage::CouponListPage(engine::Node& parent, MenuLayer& menu, CouponShelf shelf,
                               std::string_view format)
    : Page(parent, menu, Tab::kCoupons, kBand), shelf_(shelf) {
  const std::vector<int> coupons = Coupon_Set(store(), shelf.area);
  const auto count = static_cast<int>(coupons.size());
  const int first = shelf.page * kCouponsPerPage;
  // Stops at a full page or at the end of the list, whichever comes first, so the last page may be
  // partly filled and an empty list adds no buttons.
  for (int cell = 0; cell < kCouponsPerPage && first + cell < count; ++cell) {
    const int coupon = coupons.at(first + cell);
    // The integer division must come before the multiplication. Cell 3 goes to column 3 % 2 = 1, x
    // 510, and row 3 / 2 = 1, y 960 - 215 = 745.
    add<engine::Button>({kColumnX.at(cell % 2), kTopRowY - cell / 2 * kThumbnailPitch},
                        thumbnail(coupon, format), "",
                        sounding([this, coupon] { PushThumCoupon(coupon); }));
  }
  if (coupons.empty()) add_remark({360, kArrowY}, "no_coupons");
  if (shelf.page > 0) add_arrow(30, "btn_mae", shelf.page - 1);
  // Pages count from 0, and the result of `Get_Max_Page` is taken as the last of them, so that
  // page gets no arrow onwards.
  if (shelf.page < Get_Max_Page(count)) add_arrow(690, "btn_next", shelf.page + 1);
  add_back(kBackButton, [&menu] { menu.turn_to<CouponAreasPage>(); });
}

void CouponListPage::PushThumCoupon(int coupon) { menu().turn_to<CouponPage>(coupon, shelf_); }

void CouponListPage::add_arrow(int x, std::string_view name, int leads_to_page) {
  const CouponShelf next{shelf_.area, leads_to_page};
  ui::add_button(*this, {x, kArrowY}, name,
                 sounding([this, next] { menu().turn_to<CouponListPage>(next); }));
}

CouponPage::CouponPage(engine::Node& parent, MenuLayer& menu, int coupon, CouponShelf shelf)
    : Page(parent, menu, Tab::kCoupons, kBand), coupon_(coupon) {
  auto& view = add<engine::ScrollView>({0, 280}, engine::Size{engine::kScreenWidth, 790});
  // The sheet is 1500 high in a window of 790, so 710 of it has to be scrolled into view.
  view.set_inner_height(1500);
  Node& sheet = view.content();
  sheet.add<engine::Sprite>({360, 740}, fmt::format("coupon_img{}.png", coupon));
  // One coupon has no page to open and goes without the button.
  if (coupon != kCouponWithoutPage) {
    ui::add_button(sheet, {230, 270}, "coupon_url", [this] { PushCouURL(); });
  }
  ui::add_button(sheet, {490, 270}, "gps_map", [this] { PushCouMap(); });
  ui::add_button(sheet, {360, 170}, "coupon_end", [this] { PushCouEnd(); });
  // Added to the page and not to the sheet, so it stays in place while the coupon scrolls.
  ui::add_button(*this, {360, 200}, "btn_menu_close",
                 closing([&menu, shelf] { menu.turn_to<CouponListPage>(shelf); }));
}

void CouponPage::PushCouURL() const {
  game().platform.device.appOpenURL(game().platform.settings.coupon(coupon_).page);
}

void CouponPage::PushCouMap() const {
  game().platform.device.appOpenURL(game().platform.settings.coupon(coupon_).map);
}

void CouponPage::PushCouEnd() {
  // The handler may hold the prompt by reference, since it is the prompt's own buttons that call
  // it.
  auto& prompt = add<Prompt>(kDialog, text(store(), "coupon_goes"));
  prompt.ask_yes_no(text(store(), "use_coupon"),
                    [this, &prompt](bool yes) { PushYesNo(yes, prompt); });
}

void CouponPage::PushYesNo(bool yes, Prompt& prompt) {
  play(sound::kButton);
  // Only the prompt goes; the coupon beneath it stays open.
  if (!yes) return prompt.remove();
  use_coupon(store(), coupon_);
  store().flush();
  // Goes to the default shelf, not to the one the coupon came from. It comes last because it
  // removes this page.
  menu().turn_to<CouponListPage>(CouponShelf{});
}

}  // namespace tarnwick::menu
