// Deciding where to go next: on with the story, or first to a bed, a shop or a chest.
#pragma once

#include <optional>
#include <set>

#include "drive/playthrough/atlas.h"
#include "drive/playthrough/destinations.h"

namespace drive {

class Player;

enum class Temper {
  kThorough,  ///< Goes far for a chest, searches barrels and reports quests.
  kHasty,     ///< Takes only what lies near its way, and so has no abilities.
};

class Errands {
 public:
  Errands(Player& player, Temper temper);

  /// Call it whenever the story, a flag or the whole game may have changed.
  void look_around() { atlas_.forget(); }
  [[nodiscard]] const Floor& floor() { return atlas_.here(); }

  /// Throws Failure at a dead end.
  [[nodiscard]] Way way_of_the_story();
  /// To the nearest inn, church or crystal that can help, however far; none when the story
  /// comes to a town sooner.
  [[nodiscard]] std::optional<Way> way_to_rest();
  /// To something on this map that is worth a detour.
  [[nodiscard]] std::optional<Way> detour();
  /// Call it once OK has been pressed at a target. Throws Failure if treasure was left in it.
  void note_visit(const tarnwick::TalkTarget& target);

 private:
  [[nodiscard]] std::optional<Way> nearby(int steps, const TargetFilter& wanted);
  [[nodiscard]] bool is_untaken(const tarnwick::TalkTarget& treasure) const;
  [[nodiscard]] bool story_reaches_town_within(int steps);

  const tarnwick::Store& store_;
  Temper temper_;
  Atlas atlas_;
  std::set<const tarnwick::TalkTarget*> spoken_to_;  ///< Nobody is asked for small talk twice.
};

}  // namespace drive
