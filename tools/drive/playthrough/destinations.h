// Where a player may want to go. The route is written down nowhere: it follows from the maps' own
// tables of events and talk targets.
#pragma once

#include <functional>
#include <vector>

#include "drive/playthrough/atlas.h"

namespace drive {

using TargetFilter = std::function<bool(const tarnwick::TalkTarget&)>;

/// The events and talks that belong to one stage of the story. Whichever of them is the nearest
/// that the party can reach carries the story on.
[[nodiscard]] std::vector<Destination> story_destinations(int story);

/// The talk targets of all maps that pass the filter.
[[nodiscard]] std::vector<Destination> targets_where(const TargetFilter& wanted);

/// Whether the destination's script starts a story battle.
[[nodiscard]] bool leads_to_battle(const Destination& destination);
/// The map that the destination lies on.
[[nodiscard]] int map_of(const Destination& destination);

[[nodiscard]] bool is_chest(const tarnwick::TalkTarget& target);
[[nodiscard]] bool is_hidden_item(const tarnwick::TalkTarget& target);
[[nodiscard]] bool is_healing_crystal(const tarnwick::TalkTarget& target);
/// A townsperson or a sign. Whoever is met in a dungeon may be a monster, and is left alone.
[[nodiscard]] bool is_small_talk(const tarnwick::TalkTarget& target);

}  // namespace drive
