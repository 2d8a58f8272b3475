// On which maps the field menu saves the game and opens the shrine room: what a slot may name.
#pragma once

namespace tarnwick {

/// Whether the field menu, and with it saving, is offered on `map`: on every map but the staff
/// roll, whose arrival plays it through and leaves the party no moment to walk.
[[nodiscard]] bool offers_field_menu(int map);

/// Whether every way out of `map` follows the way back out of the shrine room, which a game saved
/// there keeps beside its own place: so it is for the room itself, and for a map whose every way
/// out leads into the room (the developer map).
[[nodiscard]] bool follows_way_back(int map);

/// Whether the menu's shrine button, and its quiz, keep `map` as the way back out of the shrine
/// room and lead there. Not from a map whose ways out follow the way back: in the room they would
/// overwrite its only way back, and on the developer map the way back would lead the party in
/// again for ever.
[[nodiscard]] bool keeps_way_back(int map);

}  // namespace tarnwick
