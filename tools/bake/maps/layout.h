/// Follows a recipe, step by step, to the maps that it makes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/maps/canvas.h"
#include "bake/maps/recipe.h"

namespace bake::maps {

struct Layout {
  /// After the steps that all of the recipe's maps share. Their covers are taken from it.
  Canvas shared;
  /// Each map, after its own steps too.
  std::map<std::string, Canvas> maps;
  /// By the name of the cover that has it.
  std::map<std::string, Veil> veils;
};

/// The art and the site must outlive the result. Throws base::DataError, naming the step.
[[nodiscard]] Layout lay_out(const Recipe& recipe, const TileArt& art, const Site& site);

}  // namespace bake::maps
