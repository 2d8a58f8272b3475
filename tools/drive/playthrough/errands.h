// Deciding where to go next: on with the story, or first to a bed, a shop or a chest.
#pragma once

#include <optional>
#include <set>

#include "drive/playthrough/atlas.h"
#include "drive/playthrough/destinations.h"

namespace drive {

class Player;

class Errands {
 public:
  explicit Errands(Player& player);

  /// Call it whenever the story, a flag or the whole game may have changed.
  void look_around() { atlas_.forget(); }
  [[nodiscard]] const Floor& floor() { return atlas_.here(); }

  /// Throws Failure at a dead end.
  [[nodiscard]] Way way_of_the_story();
  /// To the nearest inn, church or crystal that can help, however far.
  [[nodiscard]] std::optional<Way> way_to_rest();
  /// To something on this map that is worth a detour.
  [[nodiscard]] std::optional<Way> detour();
  /// Nobody is asked for small talk twice.
  void done(const tarnwick::TalkTarget& target) { spoken_to_.insert(&target); }

 private:
  [[nodiscard]] std::optional<Way> nearby(int steps, const TargetFilter& wanted);
  [[nodiscard]] bool is_untaken(const tarnwick::TalkTarget& treasure) const;

  const tarnwick::Store& store_;
  Atlas atlas_;
  std::set<const tarnwick::TalkTarget*> spoken_to_;
};

}  // namespace drive
