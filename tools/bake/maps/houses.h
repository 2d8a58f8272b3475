/// Houses, put together from walls, roofs, doors, windows and signs.
#pragma once

#include <string>
#include <vector>

#include "bake/maps/canvas.h"

namespace bake::maps {

/// What a town builds with. "stone" stands for the props wall_stone and window_stone, "red" for
/// roof_red and gable_red.
struct HouseStyle {
  std::vector<std::string> walls{"plaster"};
  std::vector<std::string> roofs{"red"};
  /// What may be found on a roof: a weathercock, a gull, a cat.
  std::vector<const Prop*> perches;
};

struct House {
  /// The left end of the front wall.
  Cell at;
  int width = 0;
  bool two_storeys = false;
  /// Left empty, these are chosen from the style.
  std::string wall;
  std::string roof;
};

/// An exit in the front wall becomes its open door, with the sign of the trade inside. A house
/// without one has a shut door.
void build_house(Canvas& canvas, const House& house, const HouseStyle& style, const Dice& dice);

/// Builds the largest house that fits around each door that has none yet.
void house_the_doors(Canvas& canvas, const HouseStyle& style, const Dice& dice);

/// Builds up to `count` more houses in the area, as near to the roads as there is room.
void build_cottages(Canvas& canvas, int count, const Region& area, const Terrain& road,
                    const HouseStyle& style, const Dice& dice);

}  // namespace bake::maps
