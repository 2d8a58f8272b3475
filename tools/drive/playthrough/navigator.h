// Walks the ways that the atlas finds, with the cross key.
#pragma once

#include "drive/playthrough/atlas.h"

namespace drive {

class Chronicle;
class Player;

/// Every walk stops early when a battle, an event or an exit takes the screen, and throws Failure
/// at a wall that the maps do not show.
class Navigator {
 public:
  /// The steps are counted in `chronicle`.
  Navigator(Player& player, Chronicle& chronicle) : player_(player), chronicle_(chronicle) {}

  /// Holds each arrow for as long as the path goes straight. Answers whether the party still has
  /// the screen at its end.
  bool walk(const Path& path);
  /// Walks or warps as far as the way lies on this floor. If it ends at a talk target, presses OK
  /// there and answers the target; otherwise null.
  const tarnwick::TalkTarget* follow(const Way& way);
  /// Walks to and fro until enemies come. False, at once, where none live.
  [[nodiscard]] bool seek_fight(const Floor& floor);

 private:
  void walk_straight(tarnwick::Direction direction, int steps);
  [[nodiscard]] bool has_screen();

  Player& player_;
  Chronicle& chronicle_;
};

}  // namespace drive
