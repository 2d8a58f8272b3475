// The field menu: its button on the map, and the frame that holds one page at a time.
#pragma once

#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/button.h"

namespace tarnwick {

namespace menu {

/// The tabs of the footer, by the numbers of their pictures.
enum class Tab { kTop = 1, kStatus = 2, kCoupons = 4, kSettings = 5, kSave = 6 };

enum class SettingsSheet { kSwitches, kVolumes };

}  // namespace menu

/// A page is built when it is turned to and reads the store then, so none is ever out of date.
class MenuLayer : public engine::Node, public HudHooks {
 public:
  MenuLayer(engine::Node& parent, Game& game);

  [[nodiscard]] Game& game() const { return game_; }

  /// Replaces the page by a new `Page(parent, menu, args...)`. The old one may be the caller.
  template <typename Page, typename... Args>
  void turn_to(Args... args) {
    pages_.remove_children();
    pages_.add<Page>({}, *this, std::move(args)...);
  }
  /// Shows the footer with that tab marked.
  void footer_btn_change(menu::Tab current);
  void FootMenu_Visible(bool visible) { footer_.set_visible(visible); }
  void PushClose();

  /// Tells every overlay that shows the HP and MP of the member at a party position.
  void HPMP_Change(int position) const;
  /// Derives the stats of the member at a party position anew, and shows them.
  void Soubi_St_Set2(int position) const;
  /// Brings the map's music back after other music has played over it.
  void QuizEnd() const;

  /// The settings reopen on the sheet last shown.
  [[nodiscard]] menu::SettingsSheet& settings_sheet() { return settings_sheet_; }

  void movevis(bool visible) override { button_.set_visible(visible && !frame_.visible()); }
  void Key_Pos_Change() override;

 private:
  void PushMenu();
  void push_tab(menu::Tab tab);
  void set_open(bool open);

  Game& game_;
  engine::Button& button_;
  engine::Node& frame_;
  engine::Node& footer_;
  /// In front of the footer, so that a page can keep touches from the tabs.
  engine::Node& pages_;
  std::vector<std::pair<menu::Tab, engine::Button*>> tabs_;
  menu::SettingsSheet settings_sheet_ = menu::SettingsSheet::kSwitches;
  Hook<HudHooks>::Link link_{game_.hud, *this};
};

}  // namespace tarnwick
