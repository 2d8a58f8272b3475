// On which maps the field menu saves the game and opens the shrine room: what a slot may name.
#pragma once

namespace tarnwick {

/// Whether the field menu, and with it saving, is offered on `map`: on every map but the staff
/// roll, whose arrival plays it through and leaves the party no moment to walk.
[[nodiscard]] bool offers_field_menu(int map);

/// Whether the menu's shrine button, and its quiz, keep `map` as the way back out of the shrine
/// room and lead there. Not from the room itself, where they would overwrite its only way back,
/// nor from a map whose every way out leads into the room (the developer map), where the way
/// back would lead the party in again for ever.
[[nodiscard]] bool keeps_way_back(int map);

}  // namespace tarnwick
