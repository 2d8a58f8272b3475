// Who can speak in a screenplay, and the moods that their portraits can show.
#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

struct Speaker {
  std::string_view name;  ///< As a screenplay writes it.
  int name_plate = 0;     ///< Text number of the name that the player sees.
  int portrait = 0;       ///< Shown unless the page names another; 0 for none.
};

/// The speaker of that name, or null.
[[nodiscard]] const Speaker* find_speaker(std::string_view name);

/// The mood that an expression number shows; empty for a number that has no picture.
[[nodiscard]] std::string_view mood_of(int expression);
/// The lowest expression number that shows the mood.
[[nodiscard]] std::optional<int> expression_of(std::string_view mood);

}  // namespace tarnwick
