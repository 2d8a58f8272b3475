/*
 * Keeps the state of a map under construction as one grid of terrain bits and many regions that
 * must agree with each other. The constructor marks what the site demands, and later steps paint
 * terrain, open floor and put props around those marks. Whether a tile can be walked on is not
 * stored but worked out from the floor, the props and the topmost terrain, so a change to one of
 * them takes effect at once. Props are kept in the order in which they were put, which attach()
 * relies on.
 */
#include "bake/maps/canvas.h"

namespace bake::maps {
namespace {

/// Half a screen, in whole tiles, on each side of the party.
constexpr Cell kMarginLow{7, 13};
// With the party's own tile this makes 7 + 1 + 7 = 15 columns and 13 + 1 + 14 = 28 rows. An even
// number of rows has no middle one, hence the uneven pair.
constexpr Cell kMarginHigh{7, 14};
/// Elbow room beyond the last thing that the tables name.
constexpr int kSlack = 6;
constexpr int kHouseWidth = 4;

}  // namespace

// Keeps pointers to the art and the site, so both must outlive the canvas. The order of the steps
// matters: exits are barred first, then keep() lifts the bar from their mouths, and open()
// afterwards respects the bars that are left. Each tile begins with the terrain of order 0.
Canvas::Canvas(const TileArt& tile_art, const Site& demands, Cell size)
    : art(&tile_art),
      site(&demands),
      box(map_box(size.x, size.y)),
      inner{box.low + kMarginLow, box.high - kMarginHigh},
      terrain(box, TerrainSet(1)),
      floor(box),
      kept(box),
      barred(box),
      built(box),
      houses(box),
      littered(box),
      lit(box),
      shaded(box),
      spine(box),
      watched(box),
      exits(box),
      doorways(box),
      apart(box),
      people(box) {
  for (const Exit& exit : site->exits) {
    exits.set(exit.tiles.within(box), true);
    barred.set(exit.tiles.within(box), true);
  }
  for (const Exit& exit : site->exits) {
    for (const Cell cell : exit.mouth) keep(cell);
  }
  for (const Cell cell : site->starts) keep(cell);
  for (const Cell cell : site->triggers) keep(cell);
  for (const Cell cell : site->people) {
    open(cell);
    people.set(cell, true);
    watched.set(cell, true);
  }
  for (const Cell cell : site->fixtures) {
    open(cell);
    built.set(cell, true);
    watched.set(cell, true);
  }
  for (const Target& target : site->targets) {
    open(target.at);
    watched.set(target.at, true);
  }
  for (const Cell cell : site->stage) {
    floor.set(cell, !barred[cell]);
    watched.set(cell, true);
  }
  for (const Cell cell : members(kept)) watched.set(cell, true);
}

// Only the high side depends on the site. A start in column 20 reaches to 26 with the slack and 33
// with the margin, and kEast makes it 34 columns.
Cell Canvas::size_for(const Site& site) {
  Box extent{kMarginLow, kMarginLow};
  for (const Cell cell : site.starts) extent = extent.including(cell + Cell{kSlack, kSlack});
  for (const Cell cell : site.people) extent = extent.including(cell + Cell{kSlack, kSlack});
  for (const Target& it : site.targets) extent = extent.including(it.at + Cell{kSlack, kSlack});
  for (const Exit& exit : site.exits) extent = extent.including(exit.mouth.high);
  for (const Cell cell : site.stage) extent = extent.including(cell + Cell{1, 1});
  return extent.high + kMarginHigh + kEast;
}

bool Canvas::has(Cell cell, const Terrain& kind) const { return terrain[cell][kind.order]; }

const Terrain& Canvas::surface(Cell cell) const {
  // The highest bit wins, so a terrain's order must be its index in terrains(). A tile with no bit
  // set shows terrain 0.
  const TerrainSet layers = terrain[cell];
  std::size_t top = art->terrains().size() - 1;
  while (top > 0 && !layers[top]) --top;
  return art->terrains()[top];
}

bool Canvas::impassable(Cell cell) const {
  if (doorways[cell]) return false;
  const Footing footing = surface(cell).footing;
  return sails ? footing != Footing::kWater : footing != Footing::kGround;
}

bool Canvas::walkable(Cell cell) const { return floor[cell] && !built[cell] && !impassable(cell); }

std::vector<Cell> Canvas::unseen_walls() const {
  const Region open = region_where(box, [&](Cell cell) { return walkable(cell) && !exits[cell]; });
  Region reached(box);
  for (const Cell start : site->starts) {
    if (reached[start] || apart[start]) continue;
    // Exits are not open, so the search does not run on through them. The test of open[cell] keeps
    // out a start that is not open itself.
    for (const Cell cell : members(flood(open, start))) reached.set(cell, open[cell]);
  }
  return members(region_where(box, [&](Cell cell) {
    return !floor[cell] && !built[cell] && !impassable(cell) &&
           std::ranges::any_of(kSteps, [&](Cell step) { return reached[cell + step]; });
  }));
}

bool Canvas::vacant(Cell cell) const { return !kept[cell] && !built[cell] && !watched[cell]; }

void Canvas::paint(Cell cell, const Terrain& kind) {
  // set() throws std::out_of_range for an order of 128 or more, the size of TerrainSet.
  terrain.set(cell, terrain[cell].set(kind.order));
}

void Canvas::erase(Cell cell, const Terrain& kind) {
  terrain.set(cell, terrain[cell].reset(kind.order));
}

bool Canvas::is_well_inside(Cell cell) const {
  constexpr int kDeepest = 4;
  // The division drops fractions: a field value of 22 gives -88 / 90, which is 0, and 45 gives -2,
  // a box smaller by two tiles on each side.
  return inner.grown(-Dice("margin").field(cell, 7) * kDeepest / 90).contains(cell);
}

void Canvas::dig(Cell cell) {
  // Each pass takes off the topmost terrain, and ground further down stops it. Terrain 0 is never
  // removed, so the loop ends.
  while (surface(cell).footing != Footing::kGround && surface(cell).order > 0) {
    erase(cell, surface(cell));
  }
}

void Canvas::open(Cell cell) {
  if (inner.contains(cell) && !barred[cell]) floor.set(cell, true);
}

void Canvas::keep(Cell cell) {
  // Unlike open(), this overrules a bar and ignores the margin, as an exit's mouth may lie close
  // to the edge.
  barred.set(cell, false);
  floor.set(cell, true);
  kept.set(cell, true);
}

void Canvas::put(const Prop& prop, Cell at, Cell size) {
  const Box picture = prop.picture_at(at, size);
  if (prop.shines) lit.set(at + kNorth, true);
  const Prop* look = &art->look_of(prop, at);
  if (prop.is_flat()) {
    littered.set(picture, true);
    props.push_back({look, picture, kFarthest, kFarthest});
    return;
  }
  const Box foot = prop.foot_at(at, size);
  for (const Cell cell : foot) {
    // Kept tiles stay walkable even under the foot of a prop.
    if (!kept[cell]) built.set(cell, true);
  }
  if (foot.width() >= kHouseWidth) houses.set(foot, true);
  shaded.set({{foot.low.x, foot.high.y + 1}, {foot.high.x, picture.high.y}}, true);
  // A foot on rows 5 and 6 gets depth 5, and the party is behind it from row 7 upwards.
  props.push_back({look, picture, at.y, foot.high.y + 1});
}

void Canvas::attach(const Prop& prop, Cell at, Cell size) {
  if (prop.shines) lit.set(at, true);
  // Needs a prop put before. The new entry takes over the depth and cover row, so further pictures
  // can be attached in a row and still belong to the same host.
  const Placed host = props.back();
  props.push_back({&prop, prop.picture_at(at, size), host.depth, host.cover_from});
}

}  // namespace bake::maps
