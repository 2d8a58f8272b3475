// Records a tune: each player alone, then all of them balanced, seated and placed in the room.
#pragma once

#include "bake/audio/tune.h"
#include "bake/audio/wave.h"

namespace bake {

/// In stereo and at the game's loudness. A loop is exactly as long as its bars, and what rings on
/// after the last one is mixed into the first, so that the seam cannot be heard.
[[nodiscard]] Wave perform(const Tune& tune);

}  // namespace bake
