/*
 * Builds and reshapes sets of tiles, measures distances over them and draws lines, strokes, ovals
 * and coasts. Nothing is remembered between calls: most functions return a new result, while dab
 * and the two add_ functions set further tiles in the region they are given and clear none.
 * Whatever is uneven comes from the dice passed in.
 */
#include "bake/maps/region.h"

#include <fmt/format.h>

namespace bake::maps {
namespace {

/// The tile that a wavering hand hits when it aims at `cell`.
Cell shaken(Cell cell, int scale, int reach, const Dice& dice) {
  // A field value of 50 leaves the tile in place; at a reach of 2, a value of 0 gives -50 * 5 /
  // 100 = -2 and 100 gives 2. Separate salts keep x and y from swinging together.
  const auto swing = [&](int salt) {
    return (dice.fork(salt).field(cell, scale) - 50) * (2 * reach + 1) / 100;
  };
  return cell + Cell{swing(1), swing(2)};
}

// Counts the edges that a line from the cell towards greater x crosses; an odd number means
// inside. Using > at both ends makes a corner count once where the outline passes through the row.
// Needs at least one corner.
bool encloses(std::span<const Cell> corners, Cell cell) {
  bool inside = false;
  Cell last = corners.back();
  for (const Cell next : corners) {
    if ((last.y > cell.y) != (next.y > cell.y)) {
      const int side =
          (next.x - last.x) * (cell.y - last.y) - (cell.x - last.x) * (next.y - last.y);
      if ((side > 0) == (next.y > last.y)) inside = !inside;
    }
    last = next;
  }
  return inside;
}

}  // namespace

std::vector<Cell> members(const Region& region) {
  std::vector<Cell> cells;
  for (const Cell cell : region.box()) {
    if (region[cell]) cells.push_back(cell);
  }
  return cells;
}

// A negative reach spreads the unset tiles instead. Reading `region` while writing `result` keeps
// a newly changed tile from spreading in turn.
Region grown(const Region& region, int reach) {
  const bool spreading = reach > 0;
  const int distance = std::abs(reach);
  Region result = region;
  for (const Cell cell : region.box()) {
    const auto same = [&](Cell step) { return region[cell + step] == spreading; };
    if (region[cell] != spreading || std::ranges::all_of(kSteps, same)) continue;
    for (const Cell near : Box::around(cell, distance)) {
      // The limit rounds the corners off: at distance 2 it is 6, so an offset of 2,1 (5) is in and
      // 2,2 (8) is out.
      if (squared_length(near - cell) <= distance * (distance + 1)) result.set(near, spreading);
    }
  }
  return result;
}

Region smoothed(const Region& region) {
  constexpr int kMajority = 5;
  return region_where(region.box(), [&](Cell cell) {
    int count = 0;
    // Beyond the edge the nearest tile of the box stands in, so land that meets the edge is not
    // worn away there.
    for (const Cell near : Box::around(cell, 1)) count += region[region.box().nearest_to(near)];
    return count >= kMajority;
  });
}

Region flood(const Region& open, Cell start) {
  const Grid<int> steps = distances(open, start);
  return region_where(open.box(), [&](Cell cell) { return cell == start || steps[cell] > 0; });
}

Grid<int> distances(const Region& open, Cell start) {
  Grid<int> steps(open.box());
  std::vector<Cell> queue{start};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const Cell step : kSteps) {
      const Cell next = queue[i] + step;
      // The start keeps 0, the same as an unvisited tile, so it needs a test of its own.
      if (!open[next] || next == start || steps[next] > 0) continue;
      steps.set(next, steps[queue[i]] + 1);
      queue.push_back(next);
    }
  }
  return steps;
}

std::vector<Cell> trace(Cell from, Cell to) {
  const Cell span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
  std::vector<Cell> cells{from};
  for (Cell done; done != span;) {
    // Moves along the axis that lags behind, measured at the middle of its next step. From 0,0 to
    // 3,1 the way is 1,0, then 1,1, 2,1 and 3,1.
    const bool sideways = (2 * done.x + 1) * span.y < (2 * done.y + 1) * span.x;
    done = done + (sideways ? kEast : kNorth);
    cells.push_back(from +
                    Cell{to.x < from.x ? -done.x : done.x, to.y < from.y ? -done.y : done.y});
  }
  return cells;
}

std::vector<Cell> meander(std::span<const Cell> points, const Dice& dice) {
  constexpr std::size_t kStride = 4;
  std::vector<Cell> way{points.front()};
  const auto go_to = [&](Cell bend) {
    const std::vector<Cell> leg = trace(way.back(), bend);
    way.insert(way.end(), leg.begin() + 1, leg.end());
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::vector<Cell> straight = trace(points[i - 1], points[i]);
    // Leaves at least four tiles before the next point: a straight of 13 tiles bends at 4 and 8,
    // one of 8 tiles not at all.
    for (std::size_t k = kStride; k + kStride < straight.size(); k += kStride) {
      go_to(shaken(straight[k], 7, 3, dice));
    }
    go_to(points[i]);
  }
  return way;
}

void dab(Region& region, Cell centre, int width) {
  const Cell low = centre - Cell{width / 2, width / 2};
  for (const Cell offset : Box{{0, 0}, {width - 1, width - 1}}) {
    // Doubling puts the middle of an even width between two tiles without fractions. At width 3 a
    // corner gives 8 <= 9 and stays; at width 4 it gives 18 > 16 and goes.
    const Cell doubled = offset * 2 - Cell{width - 1, width - 1};
    if (squared_length(doubled) <= width * width) region.set(low + offset, true);
  }
}

void add_blob(Region& region, Cell centre, Cell radius, const Dice& dice) {
  const Cell across = radius * 2 + Cell{1, 1};
  const int scale = std::clamp(std::min(radius.x, radius.y), 3, 7);
  // The rim can pass 100 percent, hence the wider box: at radius 5, a tile 6 out lies at 200 * 6 /
  // 11 = 109 percent, which a field value of 80 just takes in.
  for (const Cell cell : Box{centre - radius, centre + radius}.grown(2)) {
    const Cell offset = cell - centre;
    const Cell percent{200 * offset.x / across.x, 200 * offset.y / across.y};
    const int rim = 85 + dice.field(cell, scale) * 3 / 10;
    if (squared_length(percent) <= rim * rim) region.set(cell, true);
  }
}

void add_coast(Region& region, std::span<const Cell> corners, const Dice& dice) {
  const Box& box = region.box();
  // An outline drawn along the map's edge takes that edge in.
  const Box within = box.grown(-1);
  const Region land = smoothed(region_where(box, [&](Cell cell) {
    return encloses(corners, within.nearest_to(shaken(cell, 6, 2, dice)));
  }));
  for (const Cell cell : members(land)) region.set(cell, true);
}

std::string describe(Cell cell) {
  return fmt::format("tile {},{} ({}, {})", cell.x, cell.y, cell.x * kTilePixels + kTilePixels / 2,
                     cell.y * kTilePixels);
}

}  // namespace bake::maps
