/*
 * Opens the field menu over the map and swaps the pages inside its frame. The menu button builds
 * the top page and then shows the frame; a tab replaces the page by a new one, and closing removes
 * the page and hides the frame again. `set_open` keeps the frame, the button and the two store
 * flags in step before it tells the map. Pages also come here to mark their tab and to have the HP
 * and MP overlays refreshed.
 */
#include "menu/menu_layer.h"

#include <fmt/core.h>

#include "core/common.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/sounds.h"
#include "core/stats.h"
#include "core/ui/widgets.h"
#include "menu/key_layout.h"
#include "menu/pages/coupon_pages.h"
#include "menu/pages/dialogs.h"
#include "menu/pages/items_page.h"
#include "menu/pages/save_page.h"
#include "menu/pages/settings_page.h"
#include "menu/pages/top_page.h"

namespace tarnwick {
namespace {

using menu::Tab;

constexpr std::array kTabs = {Tab::kTop, Tab::kStatus, Tab::kCoupons, Tab::kSettings, Tab::kSave};
constexpr int kTabWidth = engine::kScreenWidth / kTabs.size();
constexpr int kTabY = 62;

}  // namespace

MenuLayer::MenuLayer(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      button_(ui::add_button(*this, {}, "btn_menu", [this] { PushMenu(); })),
      frame_(ui::add_hidden(*this)),
      footer_(frame_.add({0, 0, /*z=*/1})),
      pages_(frame_.add({0, 0, /*z=*/2})) {
  // A tap that reached the map could end a conversation there and bring the cross key back.
  frame_.add<menu::Barrier>({}, engine::kScreen);
  frame_.add<engine::Sprite>(engine::kScreenCentre, "shop_back2.png");
  footer_.add<engine::Sprite>({360, 38}, "menu_foot.png");
  // Starts half a tab in, so that each button is centred on its share of the width.
  for (int x = kTabWidth / 2; const Tab tab : kTabs) {
    auto& button = footer_.add<engine::Button>({x, kTabY}, "", "", [this, tab] { push_tab(tab); });
    tabs_.emplace_back(tab, &button);
    x += kTabWidth;
  }
  MenuLayer::Key_Pos_Change();
}

void MenuLayer::Key_Pos_Change() { button_.set_position(key_layout(game_.store).menu); }

void MenuLayer::PushMenu() {
  // A step that is under way may still end in a battle, an event or an exit.
  if (const MapHooks* map = game_.map.get(); map && map->stepping()) return;
  Common(game_).se_select(sound::kButton);
  // Built while the frame is still hidden, so the page is complete when `set_open` shows it.
  turn_to<menu::TopPage>();
  set_open(true);
}

void MenuLayer::PushClose() {
  Common(game_).se_select(sound::kRefusal);
  pages_.remove_children();
  game_.store.set(key::animestop, 0);
  set_open(false);
}

void MenuLayer::set_open(bool open) {
  frame_.set_visible(open);
  // `movevis` checks the frame as well, so a cross key released while the menu is open does not
  // bring this button back.
  button_.set_visible(!open);
  game_.store.set(key::menu, open ? 1 : 0);
  game_.store.set(key::eventstop, open ? 1 : 0);
  game_.store.flush();
  // Called last, when the flags already hold the new state.
  game_.map.call(&MapHooks::menu_start_end, open);
}

void MenuLayer::push_tab(Tab tab) {
  Common(game_).se_select(tab == Tab::kTop ? sound::kRefusal : sound::kButton);
  switch (tab) {
    case Tab::kTop:
      return turn_to<menu::TopPage>();
    case Tab::kStatus:
      return turn_to<menu::ItemsPage>(/*position=*/1);
    case Tab::kCoupons:
      return turn_to<menu::CouponListPage>(menu::CouponShelf{});
    case Tab::kSettings:
      return turn_to<menu::SettingsPage>();
    case Tab::kSave:
      return turn_to<menu::SavePage>();
  }
}

void MenuLayer::HPMP_Change(int position) const { game_.hud.call(&HudHooks::Set_HPMP, position); }

// The overlays are told after the stats have been derived, so that they do not show the old
// values.
void MenuLayer::Soubi_St_Set2(int position) const {
  Soubi_St_Set3(game_.store, party_member(game_.store, position));
  game_.store.flush();
  HPMP_Change(position);
}

void MenuLayer::QuizEnd() const { Common(game_).bgm_start(); }

void MenuLayer::footer_btn_change(Tab current) {
  // A page may have hidden the footer; marking a tab shows it again.
  FootMenu_Visible(true);
  for (const auto& [tab, button] : tabs_) {
    // The number comes from the enum, not from the place in `kTabs`, because the pictures skip 3:
    // the coupon tab is third but uses "footer_menu_4.png", and "footer_menu_4_select.png" while
    // it is pressed or current.
    const std::string name = fmt::format("footer_menu_{}", static_cast<int>(tab));
    const std::string chosen = name + "_select.png";
    button->set_pictures(tab == current ? chosen : name + ".png", chosen);
  }
}

}  // namespace tarnwick
