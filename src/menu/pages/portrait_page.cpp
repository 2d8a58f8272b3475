/*
 * Shows a member's portrait over the whole screen, with the footer and the map's gold display
 * hidden. Its single button brings the gold back and then runs the callback it was given, so the
 * caller decides where the player returns to.
 */
#include "menu/pages/portrait_page.h"

#include <fmt/core.h>

#include "core/ui/widgets.h"

namespace tarnwick::menu {

PortraitPage::PortraitPage(engine::Node& parent, MenuLayer& menu, Character who,
                           engine::Callback go_back)
    : Page(parent, menu, Tab::kStatus) {
  menu.FootMenu_Visible(false);
  game().map.call(&MapHooks::gold_hidden, true);
  add<engine::Sprite>(engine::kScreenCentre, "soubi_back.jpg");
  add<engine::Sprite>(engine::kScreenCentre, fmt::format("menu_st_full_img{}.png", number_of(who)));
  ui::add_button(*this, kZoomButton, "btn_menu_zoom_out",
                 sounding([this, go_back = std::move(go_back)] {
                   // Before go_back, which may turn to another page, while this callback still
                   // reaches the map through this one.
                   game().map.call(&MapHooks::gold_hidden, false);
                   go_back();
                 }));
}

}  // namespace tarnwick::menu
