/// The part of a step after its colon, which says where on the map the step applies.
#pragma once

#include "bake/maps/canvas.h"
#include "bake/maps/recipe.h"

namespace bake::maps {

/// Reads the rest of the words. Shapes add to the area and every other term narrows it; without a
/// shape, or without a colon, the area begins as the whole map.
[[nodiscard]] Region read_area(Words& words, const Canvas& canvas, const Dice& dice);

}  // namespace bake::maps
