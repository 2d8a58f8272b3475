// The pages about one member: portrait and status above, and below whatever the page lists.
#pragma once

#include <optional>

#include "core/ui/entry_list.h"
#include "menu/pages/dialogs.h"
#include "menu/pages/page.h"
#include "menu/rules/warps.h"

namespace tarnwick::menu {

/// A page about the member at a party position, with a panel for a list in its lower half.
class MemberPage : public Page {
 protected:
  MemberPage(engine::Node& parent, MenuLayer& menu, int position, std::string_view band = {});

  [[nodiscard]] int party_position() const { return party_position_; }
  [[nodiscard]] Character who() const { return who_; }

  ui::EntryList& add_list(ui::EntryList::Handler on_choose,
                          ui::EntryList::Handler on_details = nullptr);
  /// The remark that stands in for an empty list.
  engine::Label& add_empty_remark(std::string_view text_id);

 private:
  int party_position_;
  Character who_;
};

/// A member page under the member's portrait and status.
class StatusPage : public MemberPage {
 protected:
  enum class Command { kEquipment, kMagic, kItems };

  StatusPage(engine::Node& parent, MenuLayer& menu, int position);

  /// The three command buttons, and the ways to the other members and to the large portrait.
  void add_commands(Command current);

  /// Tells what came of using an item or a spell on somebody.
  void report(const Outcome& outcome, TargetChoice& choice) const;

  /// Lets the player choose where a return leads, or goes straight on with an escape.
  void begin_warp(const Warp& warp);
  /// Announces a warp; the tap that ends the message starts it, or says why not.
  void announce_warp(const Warp& warp);

 private:
  /// Turns to a command's page for the member at a party position.
  static void PushCom(MenuLayer& menu, Command command, int position);
  [[nodiscard]] bool travels_alone() const;
  /// To the next (1) or the previous (-1) member, round and round.
  void PushNext(Command command, int step);
  void onTouchMoved(engine::Vec2 point, Command command);
  void listen_for_swipes(Command command);
  void PushZoom(Command command);
  void finish_warp(const Warp& warp);

  /// Where the finger came down, for as long as its touch can still become a swipe.
  std::optional<engine::Vec2> swipe_start_;
};

}  // namespace tarnwick::menu
