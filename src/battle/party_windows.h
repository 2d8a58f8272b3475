// The party's windows in the lower half of the battle screen.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/rules/fighter.h"
#include "engine/node.h"

namespace tarnwick::battle {

class MemberWindow;

class PartyWindows : public engine::Node {
 public:
  PartyWindows(Node& parent, const Fighters& fighters, const std::function<void(Slot)>& on_tap);

  /// The middle of a member's window.
  [[nodiscard]] static engine::Vec2 position_of(Slot member);

  void refresh(const Fighters& fighters);
  /// Frames one window; 0 for none.
  void Waku_Select(Slot member);
  /// Puts a triangle over each of these windows, and over no other.
  void point_at(const std::vector<Slot>& members);

 private:
  std::map<Slot, MemberWindow*> windows_;
};

}  // namespace tarnwick::battle
