/*
 * Writes a member's name, title, level progress and values over a window picture. All of it hangs
 * under texts_, so refresh can clear that node and write everything again from the store. The link
 * to the HUD hooks brings in Set_HPMP, which refreshes the panel whatever position it names.
 */
#include "menu/pages/status_panel.h"

#include <fmt/core.h>

#include "core/texts.h"
#include "core/ui/widgets.h"
#include "menu/rules/progress.h"

namespace tarnwick::menu {
namespace {

using engine::Align;
namespace anchor = engine::anchor;

// From the centre of the picture.
constexpr int kLeft = -142;
// The right-hand edge that values end at; with kLeft it leaves 136 + 142 = 278 for the title.
constexpr int kRight = 136;
constexpr int kTitleLine = 190;
constexpr int kNameLine = 155;
constexpr int kLevelLine = 113;
constexpr int kGaugeLine = 87;
// Seven values follow from here, 30 apart: the first at 53, the last at 53 - 6 * 30 = -127.
constexpr int kFirstValueLine = 53;
constexpr int kValuePitch = 30;

}  // namespace

// The captions belong to the picture, so English needs a picture of its own. link_ is declared
// last and is therefore the first member undone, before the ones that refresh uses.
StatusPanel::StatusPanel(engine::Node& parent, Game& game, Character who)
    : Sprite(parent, is_english(game.store) ? "menu_st_window2.png" : "menu_st_window.png"),
      store_(game.store),
      who_(who),
      texts_(add()),
      link_(game.hud, *this) {
  refresh();
}

void StatusPanel::refresh() {
  // Without this, new figures would be written on top of the old ones.
  texts_.remove_children();
  ui::add_label(texts_, {kLeft, kNameLine}, character_name(who_).in(store_), ui::one_line(32, 205),
                anchor::kLeft);
  ui::add_label(texts_, {kLeft, kTitleLine}, character_title(store_, who_),
                ui::one_line(18, kRight - kLeft, Align::kLeft, ui::kMist), anchor::kLeft);
  write_level();
  write_values();
}

void StatusPanel::write_level() {
  // Leaves 38 for the caption in the picture, so the line starts at -104 and has 240 to fill.
  constexpr int kAfterCaption = kLeft + 38;
  const LevelProgress progress = level_progress(store_, who_);
  // When no missing amount is given, a dash takes its place.
  const std::string missing = progress.missing ? std::to_string(*progress.missing) : "-";
  ui::add_label(texts_, {kAfterCaption, kLevelLine},
                fmt::format("{} Next{}", store_.get(key::lv(who_)), missing),
                ui::one_line(22, kRight - kAfterCaption), anchor::kLeft);
  texts_.add<engine::Sprite>({0, kGaugeLine}, "menu_exp_ba2.png")
      .add<engine::ProgressBar>({}, "menu_exp_ba1.png")
      .set_percent(progress.percent);
}

void StatusPanel::write_values() {
  int y = kFirstValueLine;
  // Each call writes one line and moves y down to the next, so the order of the calls is the order
  // on the screen.
  const auto write = [&](const std::string& value) {
    ui::add_label(texts_, {kRight, y}, value, {.size = 22}, anchor::kRight);
    y -= kValuePitch;
  };
  write(fmt::format("{}/{}", store_.get(key::now_hp(who_)), store_.get(key::max_hp(who_))));
  write(fmt::format("{}/{}", store_.get(key::now_mp(who_)), store_.get(key::max_mp(who_))));
  // The order has to match the captions drawn in the picture; swapping two keys would put values
  // beside the wrong names.
  for (const auto value : {key::at, key::df, key::pw, key::sp, key::mi}) {
    write(std::to_string(store_.get(value(who_))));
  }
}

}  // namespace tarnwick::menu
