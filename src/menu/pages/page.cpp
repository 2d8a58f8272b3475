#include "menu/pages/page.h"

#include "core/common.h"
#include "core/keys.h"
#include "core/ui/widgets.h"
#include "menu/pages/dialogs.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {

Page::Page(engine::Node& parent, MenuLayer& menu, Tab tab, std::string_view band)
    : Node(parent), menu_(menu) {
  menu.footer_btn_change(tab);
  if (!band.empty()) add<engine::Sprite>({360, 1125}, band);
}

void Page::play(std::string_view sound) const { Common(game()).se_select(sound); }

engine::Callback Page::sounding(engine::Callback action, std::string_view sound) const {
  return [this, action = std::move(action), sound] {
    play(sound);
    action();
  };
}

void Page::HPMP_Change() const {
  store().flush();
  for (int position = 1; position <= store().get(key::member); ++position) {
    game().hud.call(&HudHooks::Set_HPMP, position);
  }
}

void Page::Set_Mes_Pos(std::string_view message, engine::Callback then) {
  add<Notice>(kDialog, message, std::move(then));
}

void Page::PushItemData(int item) {
  if (!item_window_) {
    item_window_ = &add<ui::ItemWindow>({engine::kScreenCentre, kDialog.z}, store());
    // A child of the window, so that it is hidden with it.
    item_window_->add<Shade>({engine::kScreenCentre * -1, /*z=*/-1}, Shade::Reach::kPage);
  }
  item_window_->open(item);
}

engine::Label& Page::add_remark(engine::Place place, std::string_view text_id) {
  return ui::add_label(*this, place, text(store(), text_id),
                       {.size = 24, .color = ui::kMist, .align = engine::Align::kCentre});
}

void Page::add_back(engine::Place place, engine::Callback go_back) {
  ui::add_button(*this, place, "btn_modoru", sounding(std::move(go_back), sound::kRefusal));
}

}  // namespace tarnwick::menu
