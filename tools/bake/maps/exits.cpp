/*
 * Chooses a look for each exit that is not yet finished and lays it on the canvas. Lanes, doorways
 * and stairs all end by adding the exit's mouth to finished_exits, so an exit that was styled by a
 * direct call beforehand is passed over by finish_exits. Exits with an interior are left alone
 * there.
 */
#include "bake/maps/exits.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bake::maps {
namespace {

void bar(Canvas& canvas, const Box& box) {
  for (const Cell cell : box) {
    if (canvas.kept[cell] || canvas.watched[cell]) continue;
    canvas.barred.set(cell, true);
    canvas.floor.set(cell, false);
  }
}

}  // namespace

void lay_lane(Canvas& canvas, const Exit& exit, const Terrain& surface, int length) {
  // One step across the lane: swapping the axes turns north or south into (1, 0), and east or west
  // into (0, 1).
  const Cell aside{std::abs(exit.outward.y), std::abs(exit.outward.x)};
  for (int distance = 0; distance <= length; ++distance) {
    const Cell shift = exit.outward * distance;
    const Box lane{exit.mouth.low + shift, exit.mouth.high + shift};
    const auto spare = [&](Cell cell) { return !canvas.kept[cell]; };
    // Distances 0 to 2 are laid whatever is near. Beyond them, and outside the exit's own tiles,
    // the lane ends before it would touch a kept tile.
    if (distance > 2 && !exit.tiles.contains(lane.low) && !lane.grown(1).all_of(spare)) break;
    // Comes before the lane is marked as watched, because bar passes over watched tiles and the
    // lane's own tiles are to be barred too, unless they are kept.
    bar(canvas, {lane.low - aside * 2, lane.high + aside * 2});
    for (const Cell cell : lane) {
      if (!canvas.sails && canvas.surface(cell).footing == Footing::kWall) canvas.dig(cell);
      canvas.paint(cell, surface);
      canvas.watched.set(cell, true);
    }
  }
  canvas.finished_exits.push_back(exit.mouth);
}

void set_doorway(Canvas& canvas, const Exit& exit, const Prop& prop) {
  const Cell door = exit.mouth.low;
  canvas.doorways.set(exit.mouth, true);
  bar(canvas, {door + Cell{-2, 0}, door + Cell{2, 3}});
  for (const Cell cell : Box{door + Cell{-1, -2}, door + Cell{1, -1}}) canvas.open(cell);
  mark_exit(canvas, exit, &prop);
}

const Exit& exit_at(const Canvas& canvas, Cell tile) {
  for (const Exit& exit : canvas.site->exits) {
    if (exit.mouth.contains(tile)) return exit;
  }
  throw std::runtime_error(fmt::format("there is no exit at {}", describe(tile)));
}

bool is_finished(const Canvas& canvas, const Exit& exit) {
  return std::ranges::find(canvas.finished_exits, exit.mouth) != canvas.finished_exits.end();
}

void mark_exit(Canvas& canvas, const Exit& exit, const Prop* prop) {
  canvas.finished_exits.push_back(exit.mouth);
  if (prop == nullptr) return;
  const Box foot = prop->foot_at({});
  const Cell spare{foot.width() - exit.mouth.width(), foot.height() - exit.mouth.height()};
  // Centres the foot across the exit and lets what is left over run outwards. A foot 3 wide on a
  // mouth 1 wide is shifted by 1 for north, by 0 for east and by 2 for west.
  const Cell shift{spare.x * (1 - exit.outward.x) / 2, exit.outward == kSouth ? spare.y : 0};
  canvas.put(*prop, exit.mouth.low - shift);
}

void finish_exits(Canvas& canvas, const ExitStyle& style) {
  for (const Exit& exit : canvas.site->exits) {
    if (is_finished(canvas, exit) || exit.interior != 0) continue;
    if (exit.outward == Cell{}) {
      for (const Cell cell : exit.mouth.grown(1)) canvas.open(cell);
      mark_exit(canvas, exit, exit.descends ? style.stairs_down : style.stairs_up);
    } else if (style.doorway && exit.outward == kNorth && exit.tiles.low == exit.tiles.high) {
      set_doorway(canvas, exit, *style.doorway);
    } else {
      // Takes whatever is neither stairs nor a doorway, so `style.lane` must be set if such an
      // exit is left.
      lay_lane(canvas, exit, *style.lane, style.length);
    }
  }
}

}  // namespace bake::maps
