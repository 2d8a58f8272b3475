/*
 * Supplies what the menu pages share: sounds around callbacks, messages, the item window, remarks
 * and the saving of changes. Making a page also sets the footer to its tab. Button actions are
 * built by wrapping one callback in another, so the order of the wrapping decides the order of the
 * sounds.
 */
#include "menu/pages/page.h"

#include "core/common.h"
#include "core/keys.h"
#include "core/ui/widgets.h"
#include "menu/pages/dialogs.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

/// The list stays in reach under the item window, but the buttons that the window hides do not.
constexpr engine::Rect kItemWindowAboveList{{50, 560}, {620, 310}};

}  // namespace

Page::Page(engine::Node& parent, MenuLayer& menu, Tab tab, std::string_view band)
    : Node(parent), menu_(menu) {
  menu.footer_btn_change(tab);
  if (!band.empty()) add<engine::Sprite>({360, 1125}, band);
}

void Page::play(std::string_view sound) const { Common(game()).se_select(sound); }

// The callback uses this page and keeps only a view of the sound's name, so both must last as long
// as the button. The sound comes before the action, which may turn to another page.
engine::Callback Page::sounding(engine::Callback action, std::string_view sound) const {
  return [this, action = std::move(action), sound] {
    play(sound);
    action();
  };
}

engine::Callback Page::closing(engine::Callback action) const {
  // The outer wrapping runs first: the button sound, then the refusal sound, then the action.
  return sounding(sounding(std::move(action), sound::kRefusal));
}

void Page::settle() const {
  store().flush();
  // Party positions run from 1 up to and including the number of members.
  for (int position = 1; position <= store().get(key::member); ++position) {
    menu_.HPMP_Change(position);
  }
}

void Page::Set_Mes_Pos(std::string_view message, engine::Callback then) {
  add<Notice>(kDialog, message, std::move(then));
}

void Page::PushItemData(int item) {
  // Built on the first call only. Closing merely hides the window, so the pointer stays good and
  // later calls reopen the same one.
  if (!item_window_) {
    item_window_ = &add<ui::ItemWindow>({engine::kScreenCentre, kDialog.z}, store());
    // Children of the window, so that they are hidden with it.
    item_window_->add<engine::Sprite>({0, 0, /*z=*/-1}, "area7.png");
    item_window_->add<Barrier>({}, kItemWindowAboveList);
  }
  item_window_->open(item);
}

void Page::PushDataClose() const {
  // No item may have been opened yet, and then there is nothing to hide.
  if (item_window_) item_window_->hide();
}

engine::Label& Page::add_remark(engine::Place place, std::string_view text_id) {
  return ui::add_label(*this, place, text(store(), text_id),
                       {.size = 24, .color = ui::kMist, .align = engine::Align::kCentre});
}

void Page::add_back(engine::Place place, engine::Callback go_back) {
  ui::add_button(*this, place, "btn_modoru", sounding(std::move(go_back), sound::kRefusal));
}

}  // namespace tarnwick::menu
