// Writes out what each player of a tune plays.
#pragma once

#include <string>

#include "bake/audio/tune.h"

namespace bake {

/// The player's notes from the first bar to the last, as a MIDI file made by abc2midi. Whatever
/// abc2midi objects to, such as a bar of the wrong length, fails with the bar's place in the tune.
[[nodiscard]] std::string arrange(const Tune& tune, const Player& player);

}  // namespace bake
