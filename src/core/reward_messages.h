// What the player is told on being handed something, in the current language.
#pragma once

#include <string>

#include "platform/store.h"

namespace tarnwick {

[[nodiscard]] std::string got_message(const Store& store, int item);
[[nodiscard]] std::string no_room_message(const Store& store, int item);
[[nodiscard]] std::string money_message(const Store& store, int amount);
/// For a quest item or a key item.
[[nodiscard]] std::string valuable_message(const Store& store, int item);

}  // namespace tarnwick
