/// A map while its recipe is laying it out.
#pragma once

#include <bitset>
#include <vector>

#include "bake/maps/region.h"
#include "bake/maps/site.h"
#include "bake/maps/tile_art.h"

namespace bake::maps {

/// A prop on the map.
struct Placed {
  const Prop* prop = nullptr;
  /// The tiles that its picture spreads over.
  Box picture;
  /// Props are drawn from the largest depth to the smallest. It is the row they stand on.
  int depth = 0;
  /// From this row upwards the party walks behind it.
  int cover_from = 0;
};

/// A see-through terrain laid over everything, party and all: dusk or night.
struct Veil {
  const Terrain* terrain = nullptr;
  Region area;
};

/// The depth of what lies flat on the ground or hangs on a wall, and the row that nothing reaches.
constexpr int kFarthest = 1000;

/// One bit for each terrain, by its order.
using TerrainSet = std::bitset<128>;

struct Canvas {
  Canvas(const TileArt& tile_art, const Site& demands, Cell size);

  /// The smallest map that keeps half a screen around all that the site names.
  [[nodiscard]] static Cell size_for(const Site& site);

  [[nodiscard]] bool has(Cell cell, const Terrain& kind) const;
  /// The terrain that shows on that tile.
  [[nodiscard]] const Terrain& surface(Cell cell) const;
  /// Whether the terrain stops the party: water and walls do, or land where it sails.
  [[nodiscard]] bool impassable(Cell cell) const;
  [[nodiscard]] bool walkable(Cell cell) const;
  /// The tiles beside the party's ways that are solid although nothing on them says so.
  [[nodiscard]] std::vector<Cell> unseen_walls() const;
  /// Whether something solid may still be put there.
  [[nodiscard]] bool vacant(Cell cell) const;

  void paint(Cell cell, const Terrain& kind);
  void erase(Cell cell, const Terrain& kind);
  /// Whether the tile is within `inner` by an uneven margin, so that clearings get no ruled edge.
  [[nodiscard]] bool is_well_inside(Cell cell) const;
  /// Removes whatever terrain stops a walker.
  void dig(Cell cell);
  /// Adds the tile to the floor, unless it is barred or too near the map's edge.
  void open(Cell cell);
  /// Opens the tile for good.
  void keep(Cell cell);

  /// Puts a prop with the bottom left tile of its foot at `at`. `size` stretches the foot.
  void put(const Prop& prop, Cell at, Cell size = {});
  /// Adds a picture to the prop that was put last: a window to its wall, a chimney to its roof.
  void attach(const Prop& prop, Cell at, Cell size = {});

  const TileArt* art;
  const Site* site;
  Box box;
  /// Where the party may walk without the camera meeting the map's edge.
  Box inner;
  Grid<TerrainSet> terrain;
  std::vector<Placed> props;

  Region floor;     ///< Set aside for walking. All else is solid, whatever it shows.
  Region kept;      ///< Must stay walkable.
  Region barred;    ///< Must never become floor.
  Region built;     ///< Under a solid prop.
  Region houses;    ///< Under a prop as large as a house.
  Region littered;  ///< Under a flat prop.
  Region lit;       ///< Where a lamp or an open door shines.
  Region shaded;    ///< Behind a roof or a tree top.
  Region spine;     ///< The middle line of a maze's passages, which its trail follows.
  Region watched;   ///< Holds something that no tree top may hide.
  Region exits;     ///< Ends a walk.
  Region doorways;  ///< Walkable whatever terrain it shows, as is an exit cut into a wall.
  Region apart;     ///< Starts that only a cut-scene uses, to which no way need lead.
  Region people;    ///< Blocked at some point of the story.

  /// The mouths of the exits that have been given their door, gate or stairs.
  std::vector<Box> finished_exits;
  /// Whether the party is in a boat.
  bool sails = false;
};

}  // namespace bake::maps
