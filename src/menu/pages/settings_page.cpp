/*
 * Draws one of two settings sheets from the store and lets taps change it. Each button that does
 * something is wrapped by PushSetting, which makes the change, writes it out, plays a sound and
 * redraws the sheet. The handlers rely on that redraw, because several keep the value that was
 * current when they were drawn. Which sheet is open is kept by the menu, not by this page.
 */
#include "menu/pages/settings_page.h"

#include <fmt/core.h>

#include "core/common.h"
#include "core/places.h"
#include "core/speeds.h"
#include "core/ui/widgets.h"
#include "menu/key_layout.h"

namespace tarnwick::menu {
namespace {

constexpr int kControlX = 450;
// From top to bottom. The switches take the first five rows, the volumes rows 1 to 3, and the key
// layout the last.
constexpr std::array kRowY = {955, 812, 665, 520, 375, 225};
constexpr int kArrowY = 210;
constexpr int kMaxVolume = 10;

/// The numbers of the "setting_btn" pictures.
enum Picture { kFast = 1, kSlow, kOn, kOff, kFirstLayout, kPlus = 8, kMinus };

// The state goes between number and ending: kPlus with "_ng" gives "setting_btn8_ng.png".
std::string picture(int number, std::string_view state = {}) {
  return fmt::format("setting_btn{}{}.png", number, state);
}

}  // namespace

SettingsPage::SettingsPage(engine::Node& parent, MenuLayer& menu)
    : Page(parent, menu, Tab::kSettings, "obi_setting.png"), sheet_(add()) {
  Setting_Btn_Set();
}

void SettingsPage::Setting_Btn_Set() {
  // Everything is drawn anew, so buttons that hold outdated values go too.
  sheet_.remove_children();
  const bool switches = menu().settings_sheet() == SettingsSheet::kSwitches;
  sheet_.add<engine::Sprite>({360, 630}, switches ? "setting_waku1.png" : "setting_waku2.png");
  if (switches) {
    add_switches();
    add_arrow(690, "btn_next", SettingsSheet::kVolumes);
    return;
  }
  add_volume(kRowY[1], key::bgm_volume);
  add_volume(kRowY[2], key::se_volume);
  add_volume(kRowY[3], key::voice_volume);
  add_key_layout();
  add_arrow(30, "btn_mae", SettingsSheet::kSwitches);
}

void SettingsPage::add_switches() {
  // Any value but zero counts as fast. The tap asks the given setter for the opposite of what was
  // drawn, instead of writing the key itself.
  const auto add_speed = [this](int y, const Key<int>& speed, void (*set_fast)(Store&, bool)) {
    const bool fast = store().get(speed) != 0;
    sheet_.add<engine::Button>({kControlX, y}, picture(fast ? kFast : kSlow), "",
                               PushSetting([this, set_fast, fast] { set_fast(store(), !fast); }));
  };
  const auto add_mute = [this](int y, const Key<int>& mute) {
    // These keys store silence, so the sense is turned round: 0 shows as on, and a tap then stores
    // 1.
    const bool on = store().get(mute) == 0;
    sheet_.add<engine::Button>({kControlX, y}, picture(on ? kOn : kOff), "",
                               PushSetting([this, mute, on] { store().set(mute, on ? 1 : 0); }));
  };
  add_speed(kRowY[0], key::move_speed, set_fast_walking);
  add_speed(kRowY[1], key::kaiwa_speed, set_fast_text);
  add_speed(kRowY[2], key::battle_speed, set_fast_battles);
  add_mute(kRowY[3], key::battle_end_se);
  add_mute(kRowY[4], key::voice_cancel);
}

void SettingsPage::add_volume(int y, const Key<int>& volume) {
  const int now = store().get(volume);
  const auto add_step = [&](int x, Picture sign, bool possible, engine::Callback step) {
    if (possible) {
      sheet_.add<engine::Button>({x, y}, picture(sign), picture(sign, "_pu"),
                                 PushSetting(std::move(step)));
    } else {
      // At the end of the range the button gets no action. This is what keeps the volume within 0
      // to 10, since change_volume adds its step without looking at the limits.
      sheet_.add<engine::Button>({x, y}, picture(sign, "_ng"), "", nullptr);
    }
  };
  add_step(330, kPlus, now < kMaxVolume, [this, volume] { PushPlus(volume); });
  add_step(570, kMinus, now > 0, [this, volume] { PushMinus(volume); });
  ui::add_label(sheet_, {kControlX, y}, std::to_string(now), {.size = 35});
}

void SettingsPage::change_volume(const Key<int>& volume, int step) const {
  store().add(volume, step);
  // Keys are told apart by their names. Effects and voices are done once stored; only music goes
  // on to the restart.
  if (volume.name() != key::bgm_volume.name()) return;
  const Common common(game());  // Music takes its volume when it starts.
  common.bgm_select(kSilence);
  common.bgm_start();
}

void SettingsPage::add_key_layout() {
  using namespace key_pos;
  const int now = store().get(key::key_pos);
  const bool known = now >= kLeftThumb && now <= kRightThumb;
  // Each tap moves one layout on, and the right thumb leads back to the left. A stored value
  // outside the range is shown as both thumbs, and its next tap also leads to the left thumb.
  const int next = known && now != kRightThumb ? now + 1 : kLeftThumb;
  const int shown = known ? now : kBothThumbs;
  // The layout pictures follow one another from number 5, so the left thumb gives 5 + 0 = 5.
  sheet_.add<engine::Button>({kControlX, kRowY[5]}, picture(kFirstLayout + shown - kLeftThumb), "",
                             PushSetting([this, next] {
                               // Stored first, because the hook is called without the new value
                               // and has to find it in the store.
                               store().set(key::key_pos, next);
                               game().hud.call(&HudHooks::Key_Pos_Change);
                             }));
}

void SettingsPage::add_arrow(int x, std::string_view name, SettingsSheet leads_to) {
  // The assignment goes to the menu's own setting, and the redraw that follows then picks the
  // other sheet.
  ui::add_button(sheet_, {x, kArrowY}, name,
                 PushSetting([this, leads_to] { menu().settings_sheet() = leads_to; }));
}

engine::Callback SettingsPage::PushSetting(engine::Callback change) {
  return [this, change = std::move(change)] {
    change();
    store().flush();
    play(sound::kButton);  // After the change, so that a new volume is heard.
    // Last, because it removes the very button whose callback is running.
    Setting_Btn_Set();
  };
}

}  // namespace tarnwick::menu
