// The screenplays of the game: one for each script and map, parsed when first asked for.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "scripts/screenplay.h"

namespace tarnwick {

enum class Script { kTown, kPeople, kDungeon, kField };
inline constexpr std::array kScripts = {Script::kTown, Script::kPeople, Script::kDungeon,
                                        Script::kField};

/// The script's folder under data/dialogue/.
[[nodiscard]] std::string_view script_name(Script script);

/// The numbers of the maps that have a file in the script, rising.
[[nodiscard]] std::vector<int> scripted_maps(Script script);

/// An empty screenplay for a map that has no file.
[[nodiscard]] const Screenplay& screenplay(Script script, int map);

/// Calls `visit(script, map, conversation, step)` for every page of the game.
template <typename Visit>
void for_each_step(Visit visit) {
  for (const Script script : kScripts) {
    for (const int map : scripted_maps(script)) {
      for (const Conversation& conversation : screenplay(script, map).conversations()) {
        for (const Step& step : conversation.steps) visit(script, map, conversation, step);
      }
    }
  }
}

}  // namespace tarnwick
