// Every key of the game by name, which is all that a store reads back at start.
#pragma once

#include "platform/store_file.h"

namespace tarnwick {

/// The keys of core/keys.h, each one that a number names for every number that the game has, and
/// the slot copies; with the bytes that a value takes: a number's, or a text key's length.
[[nodiscard]] const KeyCatalogue& key_catalogue();

}  // namespace tarnwick
