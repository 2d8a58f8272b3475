// The title, worked by touches. Each of these starts at the title, as it is just after a launch or
// a defeat, and ends when the game has left it.
#pragma once

namespace tarnwick {
class Store;
}

namespace drive {

class Player;

enum class Language { kJapanese, kEnglish };

void begin_new_game(Player& player, Language language);

/// Throws Failure unless the game then is the one that the slot holds.
void continue_game(Player& player, Language language, int slot);

/// Throws Failure at the first saved key that has another value in the slot.
void require_same_as_slot(const tarnwick::Store& store, int slot);

}  // namespace drive
