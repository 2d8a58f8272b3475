// Looking after the party between fights.
#pragma once

#include <vector>

#include "drive/playthrough/battle_hands.h"
#include "menu/rules/warps.h"

namespace drive {

class MenuHands;

/// The shares of their maxima that the members should have.
struct Fitness {
  double hp;
  double mp;
};

inline constexpr Fitness kWhole{.hp = 1, .mp = 1};
inline constexpr Fitness kFitToTravel{.hp = 0.65, .mp = 0.15};
inline constexpr Fitness kFitForBoss{.hp = 0.92, .mp = 0.7};

/// Revives, heals and refills with spells and items, as far as they last. Counts what revived and
/// healed.
Heals give_first_aid(MenuHands& hands, const tarnwick::Store& store, Fitness wanted);
/// Gives the leader, who fights the lone battles, every water that raises a stat for good.
void drink_tonics(MenuHands& hands, const tarnwick::Store& store);

/// Whether everyone stands, and the party as a whole has that much left.
[[nodiscard]] bool is_fit(const tarnwick::Store& store, Fitness wanted);
[[nodiscard]] std::vector<tarnwick::Character> knocked_out(const tarnwick::Store& store);

/// One return and one escape, where the party has the MP or a stone and the story allows it.
[[nodiscard]] std::vector<tarnwick::menu::Warp> affordable_warps(const tarnwick::Store& store);

}  // namespace drive
