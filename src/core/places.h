// What the game knows about places: their names, their music, the way the story points to and
// where the return spell lands.
#pragma once

#include <set>
#include <string>

#include "core/texts.h"

namespace tarnwick {

inline constexpr int kGpsRoomMap = 90;
inline constexpr int kDeveloperMap = 99;
/// Its arrival plays the staff roll to the title, or to the next part of the roll.
inline constexpr int kStaffRollMap = 50;

/// Empty for a map without a name.
[[nodiscard]] const Bilingual& place_name(int map, int sub_map);

/// Where the party should go next. The sub-map matters when the hint is a place's name.
[[nodiscard]] Bilingual next_destination(int story, int sub_map);

/// The name that asks for no music.
inline constexpr const char* kSilence = "0";

/// The music file of a map, or `kSilence`.
[[nodiscard]] std::string map_music(int map, int sub_map, int story);

/// Every file that `map_music` can answer.
[[nodiscard]] std::set<std::string> all_map_music();

/// The field entry beside a town; 0 for a town that the return spell does not reach.
[[nodiscard]] int warp_entry(int town);

}  // namespace tarnwick
