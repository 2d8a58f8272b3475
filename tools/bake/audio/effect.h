// Synthesises a sound effect from its recipe.
#pragma once

#include "bake/audio/recipe.h"
#include "bake/audio/wave.h"

namespace bake {

/// In mono and at the game's loudness. The same recipe always gives the same wave.
[[nodiscard]] Wave perform(const Recipe& recipe);

}  // namespace bake
