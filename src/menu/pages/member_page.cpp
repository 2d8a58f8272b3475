/*
 * Builds the pages about one member and moves the player between members, commands and warps. The
 * command buttons, the arrows, the swipes and the way back from the large portrait all end in
 * PushCom, which turns to the page for a command and a party position. A warp passes through
 * begin_warp, announce_warp and finish_warp, and whether it is allowed is checked only after its
 * message has been tapped away.
 */
#include "menu/pages/member_page.h"

#include <cmath>

#include "core/keys.h"
#include "core/party.h"
#include "core/ui/widgets.h"
#include "menu/pages/equipment_pages.h"
#include "menu/pages/items_page.h"
#include "menu/pages/magic_pages.h"
#include "menu/pages/portrait_page.h"
#include "menu/pages/status_panel.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

// The scenery needs the lower depth, or it would cover the portrait.
constexpr int kBehindBand = -2;
constexpr int kBehindList = -1;
constexpr int kListBottom = 130;
constexpr int kListHeight = 430;
constexpr int kCommandY = 610;
/// High enough that the arrows keep clear of the commands below them.
constexpr int kArrowY = 695;
/// How far a finger travels before its touch is a swipe, or can no longer become one.
constexpr float kSwipeLength = 100;

}  // namespace

MemberPage::MemberPage(engine::Node& parent, MenuLayer& menu, int position, std::string_view band)
    : Page(parent, menu, Tab::kStatus, band),
      party_position_(position),
      who_(party_member(store(), position)) {
  // The upper part alone, so that the footer stays in view.
  constexpr engine::Crop kAboveList{0, 0, engine::kScreenWidth,
                                    engine::kScreenHeight - kListBottom - kListHeight};
  // Hung by its top edge from the top of the screen, the cropped picture ends at 130 + 430 = 560,
  // just where the list begins.
  auto& scenery = add<engine::Sprite>({360, engine::kScreenHeight, kBehindBand});
  scenery.set_picture("soubi_back.jpg", kAboveList);
  scenery.set_anchor(engine::anchor::kTop);
  add<engine::Sprite>({360, 288}, "menu_st_back2.png");
}

ui::EntryList& MemberPage::add_list(ui::EntryList::Handler on_choose,
                                    ui::EntryList::Handler on_details) {
  return add<ui::EntryList>({0, kListBottom}, kListHeight, std::move(on_choose),
                            std::move(on_details));
}

engine::Label& MemberPage::add_empty_remark(std::string_view text_id) {
  // The middle of the list's space: 130 + 430 / 2 = 345.
  return add_remark({360, kListBottom + kListHeight / 2}, text_id);
}

StatusPage::StatusPage(engine::Node& parent, MenuLayer& menu, int position)
    : MemberPage(parent, menu, position) {
  add<engine::Sprite>({engine::kScreenCentre, kBehindList},
                      fmt::format("menu_st_img{}.png", number_of(who())));
  add<StatusPanel>({530, 910}, game(), who());
}

void StatusPage::add_commands(Command current) {
  // The current command wears its lit picture even at rest, which marks the page the player is on.
  const auto add_command = [&](int x, const std::string& name, Command command) {
    const std::string lit = name + "_pu.png";
    add<engine::Button>({x, kCommandY}, command == current ? lit : name + ".png", lit,
                        sounding([this, command] { PushCom(menu(), command, party_position()); }));
  };
  add_command(140, "btn_menu_soubi", Command::kEquipment);
  add_command(360, "btn_menu_mahou", Command::kMagic);
  add_command(580, "btn_menu_dougu", Command::kItems);
  ui::add_button(*this, kZoomButton, "btn_menu_zoom",
                 sounding([this, current] { PushZoom(current); }));

  const auto add_arrow = [&](int x, std::string_view name, int step) {
    // With a single member the arrows are only dimmed. They still take taps, and PushNext does the
    // refusing.
    auto& arrow = ui::add_button(*this, {x, kArrowY}, name, [=, this] { PushNext(current, step); });
    if (travels_alone()) arrow.set_opacity(ui::kOutOfUse);
  };
  add_arrow(30, "btn_mae", -1);
  add_arrow(690, "btn_next", 1);
  listen_for_swipes(current);
}

bool StatusPage::travels_alone() const { return store().get(key::member) < 2; }

// Static, with menu and position handed in, so that it can also be called when the page that asked
// for it is no longer shown.
void StatusPage::PushCom(MenuLayer& menu, Command command, int position) {
  switch (command) {
    case Command::kEquipment:
      return menu.turn_to<EquipmentPage>(position);
    case Command::kMagic:
      return menu.turn_to<MagicPage>(position);
    case Command::kItems:
      return menu.turn_to<ItemsPage>(position);
  }
}

void StatusPage::PushNext(Command command, int step) {
  // Arrows and swipes both come through here, so this one test covers them, and it comes before
  // the sound.
  if (travels_alone()) return;
  const int size = store().get(key::member);
  play(sound::kButton);
  // Positions count from 1, so the sum is done from 0 and shifted back. Adding the size keeps the
  // left side of % from going negative: in a party of three, position 1 with step -1 gives (0 - 1
  // + 3) % 3 + 1 = 3, and position 3 with step 1 gives (2 + 1 + 3) % 3 + 1 = 1.
  PushCom(menu(), command, (party_position() - 1 + step + size) % size + 1);
}

void StatusPage::onTouchMoved(engine::Vec2 point, Command command) {
  // No start means that this touch has already been decided, so the rest of its movement is
  // ignored.
  if (!swipe_start_) return;
  const engine::Vec2 drag = point - *swipe_start_;
  if (std::max(std::abs(drag.x), std::abs(drag.y)) <= kSwipeLength) return;
  // Forgotten before the direction is judged, so that a touch is decided once. A drag of 20 across
  // and 110 up or down counts as no swipe, and moving sideways later cannot turn the page; without
  // the reset, one long swipe would turn it again and again.
  swipe_start_.reset();
  if (std::abs(drag.x) >= std::abs(drag.y)) PushNext(command, drag.x > 0 ? 1 : -1);
}

// Each new touch overwrites the start of the one before, so a touch that ended undecided needs no
// clearing.
void StatusPage::listen_for_swipes(Command command) {
  // In front of the list, whose entries swallow their touches, but behind the dialogs.
  add({0, 0, kDialog.z - 1})
      .listen({.began = [this](engine::Vec2 point) { swipe_start_ = point; },
               .moved = [this, command](engine::Vec2 point) { onTouchMoved(point, command); }});
}

void StatusPage::PushZoom(Command command) {
  // The way back holds the menu and copies of the command and position, but not this page, which
  // the portrait replaces.
  menu().turn_to<PortraitPage>(who(), [&menu = menu(), command, position = party_position()] {
    PushCom(menu, command, position);
  });
}

// The message goes into the open dialog instead of a notice, so the choice of target stays usable.
// The healing sound is added only when the outcome worked.
void StatusPage::report(const Outcome& outcome, TargetChoice& choice) const {
  play(sound::kButton);
  if (outcome.worked) play(sound::kHealing);
  choice.Set_Mes2_Pos(outcome.message);
  settle();
}

void StatusPage::begin_warp(const Warp& warp) {
  // An escape needs no town and goes straight to its message; a return first needs ReturnPage to
  // fill one in.
  if (warp.is_escape()) return announce_warp(warp);
  menu().turn_to<ReturnPage>(party_position(), warp);
}

void StatusPage::announce_warp(const Warp& warp) {
  // The warp is copied into the callback, because it is used only when the player taps the message
  // away.
  Set_Mes_Pos(announcement(store(), warp), [this, warp] { finish_warp(warp); });
}

void StatusPage::finish_warp(const Warp& warp) {
  const MapHooks* map = game().map.get();
  // Without a map the last argument is false, as if there were no escape.
  const WarpVerdict verdict = dungeon_check(store(), warp, map && map->has_escape());
  if (verdict != WarpVerdict::kAllowed) {
    // Leaving here means that commit_warp is not reached, so a refused warp changes nothing in the
    // store.
    return Set_Mes_Pos(text(store(), verdict == WarpVerdict::kNotNow ? "not_now" : "not_here"),
                       [this] { menu().turn_to<MagicPage>(party_position()); });
  }
  play("se_hokora.mp3");
  // Committed and written out before the map is called, so that the hook finds the store already
  // settled.
  commit_warp(store(), warp);
  settle();
  game().map.call(&MapHooks::rapido);
}

}  // namespace tarnwick::menu
