/// Sets of tiles and the shapes that recipes draw them with.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/maps/dice.h"
#include "bake/maps/grid.h"

namespace bake::maps {

using Region = Grid<bool>;

/// The tiles of `box` that pass the test.
template <typename Test>
[[nodiscard]] Region region_where(const Box& box, Test test) {
  Region region(box);
  for (const Cell cell : box) region.set(cell, test(cell));
  return region;
}

[[nodiscard]] std::vector<Cell> members(const Region& region);

/// With every tile at most `reach` from the region; a negative reach peels that much off.
[[nodiscard]] Region grown(const Region& region, int reach);

/// Without spikes, specks and pinholes.
[[nodiscard]] Region smoothed(const Region& region);

/// What can be reached from `start` in steps over `open`. `start` itself need not be open.
[[nodiscard]] Region flood(const Region& open, Cell start);

/// How many steps over `open` each tile is from `start`; 0 where no way leads.
[[nodiscard]] Grid<int> distances(const Region& open, Cell start);

/// The tiles from one point to another, each a single step from the last.
[[nodiscard]] std::vector<Cell> trace(Cell from, Cell to);

/// A way through the points that swings from side to side.
[[nodiscard]] std::vector<Cell> meander(std::span<const Cell> points, const Dice& dice);

/// Adds a brush stroke `width` tiles across, round when it is wide enough to be.
void dab(Region& region, Cell centre, int width);

/// Adds an oval with an uneven rim.
void add_blob(Region& region, Cell centre, Cell radius, const Dice& dice);

/// Adds the inside of an outline, roughened like a coast.
void add_coast(Region& region, std::span<const Cell> corners, const Dice& dice);

/// "tile 12,30 (600, 1440)", for messages.
[[nodiscard]] std::string describe(Cell cell);

}  // namespace bake::maps
