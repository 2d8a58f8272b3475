/*
 * Fills regions of the canvas with props, walking their cells either in the order of members or
 * shuffled by the dice. A cell's prop goes down once the canvas passes the tests of has_room and,
 * in try_put, of can_be_walked_round. The tests read the canvas as it stands at that moment, so
 * the order of the cells and of the calls decides which props win the room. pack does without the
 * test for a way round, so whatever it may close has to be kept out of its area.
 */
#include "bake/maps/dressing.h"

namespace bake::maps {
namespace {

bool has_room(const Canvas& canvas, const Prop& prop, Cell at, const Region& area) {
  const Box foot = prop.foot_at(at);
  if (prop.is_flat()) {
    return foot.all_of([&](Cell c) {
      return area[c] && !canvas.littered[c] && !canvas.built[c] && !canvas.exits[c];
    });
  }
  const Box picture = prop.picture_at(at);
  // The rows that the picture covers above its foot, in the foot's columns: with a foot in row 5
  // and a picture up to row 8, rows 6 to 8. A picture no higher than its foot gives an empty box,
  // which passes.
  const Box top{{foot.low.x, foot.high.y + 1}, {foot.high.x, picture.high.y}};
  const auto hidden = [&](Cell c) { return canvas.watched[c] && canvas.floor[c]; };
  return foot.all_of([&](Cell c) { return area[c] && canvas.vacant(c); }) &&
         top.all_of([&](Cell c) { return !hidden(c); });
}

/// Whether the walkable tiles around `foot` still join up when it is blocked.
bool can_be_walked_round(const Canvas& canvas, const Box& foot) {
  const Box ring = foot.grown(1);
  const auto free = [&](Cell c) {
    return canvas.walkable(c) && !canvas.people[c] && !canvas.exits[c];
  };
  // Where no tile of the foot is free, nothing is lost by blocking it.
  if (foot.all_of([&](Cell c) { return !free(c); })) return true;
  int changes = 0;
  // Going north, east, south and west from the low corner leads once round the ring and back, so
  // each pair of neighbours on it is compared once.
  Cell cell = ring.low;
  for (const Cell step : kSteps) {
    for (; ring.contains(cell + step); cell = cell + step)
      changes += free(cell) != free(cell + step);
  }
  // On a closed ring the changes come in pairs. Two mean a single run of free tiles, which stays
  // joined; four mean two runs that the foot might cut off from each other.
  return changes <= 2;
}

bool try_put(Canvas& canvas, const Prop& prop, Cell at, const Region& area) {
  const auto in_view = [&](Cell c) { return !canvas.shaded[c]; };
  if (!prop.foot_at(at).all_of(in_view) || !has_room(canvas, prop, at, area)) return false;
  // Flat props were tested for litter in has_room, and they need no way round.
  if (!prop.is_flat()) {
    const Box foot = prop.foot_at(at);
    if (!foot.all_of([&](Cell c) { return !canvas.littered[c]; })) return false;
    if (!can_be_walked_round(canvas, foot)) return false;
  }
  canvas.put(prop, at);
  return true;
}

}  // namespace

void pack(Canvas& canvas, const Props& props, const Region& area, const Dice& dice) {
  constexpr int kGroveScale = 7;
  constexpr int kStrayPercent = 35;
  // Nothing stands straight behind its like if it can help it, or a wood would be an orchard.
  constexpr int kSidestepPercent = 85;
  Region planted(canvas.box);
  for (const Cell at : members(area)) {
    // Scales the field to an index, so `props` must not be empty. Of three props, 0 to 33 gives
    // the first, 34 to 66 the second and 67 to 99 the third.
    const auto grove = static_cast<std::size_t>(dice.field(at, kGroveScale)) * props.size() / 100;
    const bool stray = dice.fork(2).roll(at, 100) < kStrayPercent;
    const Prop& prop = stray ? *dice.fork(3).pick(at, props) : *props[grove];
    const Box foot = prop.foot_at(at);
    // Looks where a prop with a foot of the same height would have been planted to stand directly
    // below this one. Props one tile wide may stand in line.
    const bool in_line = foot.width() > 1 && planted[at + kSouth * foot.height()];
    if (in_line && dice.fork(1).roll(at, 100) < kSidestepPercent) continue;
    if (!has_room(canvas, prop, at, area)) continue;
    canvas.put(prop, at);
    planted.set(at, true);
  }
}

void scatter(Canvas& canvas, int per_mille, const Props& props, const Region& area,
             const Dice& dice) {
  for (const Cell at : dice.shuffled(members(area))) {
    if (dice.fork(1).roll(at, 1000) >= per_mille) continue;
    try_put(canvas, *dice.fork(2).pick(at, props), at, area);
  }
}

void space_out(Canvas& canvas, int gap, const Props& props, const Region& area, const Dice& dice) {
  Region crowded(canvas.box);
  for (const Cell at : members(area)) {
    if (crowded[at] || !try_put(canvas, *dice.pick(at, props), at, area)) continue;
    // A gap of 3 closes the square that reaches 2 tiles out, so the next prop is placed at least 3
    // columns or 3 rows away.
    crowded.set(Box::around(at, gap - 1), true);
  }
}

void plant_beds(Canvas& canvas, int count, const Terrain& soil, const Props& crops,
                const Region& area, const Dice& dice) {
  for (const Cell at : dice.shuffled(members(area))) {
    if (count == 0) return;
    // Both corners belong to the box, so beds are 3 to 5 tiles wide and 2 or 3 high.
    const Box bed{at, at + Cell{2 + dice.fork(1).roll(at, 3), 1 + dice.fork(2).roll(at, 2)}};
    const auto clear = [&](Cell c) {
      return area[c] && !canvas.built[c] && !canvas.littered[c] && !canvas.shaded[c];
    };
    if (!bed.grown(1).all_of(clear) || !bed.all_of([&](Cell c) { return canvas.vacant(c); }))
      continue;
    if (!can_be_walked_round(canvas, bed)) continue;
    for (const Cell cell : bed) {
      canvas.paint(cell, soil);
      canvas.put(*dice.fork(3).pick(at, crops), cell);
    }
    --count;
  }
}

void fence(Canvas& canvas, const std::string& kind, const Region& area) {
  // Settled before the first post is put, so that a rail can reach out to a post that comes later
  // in the loop.
  const Region posts = region_where(canvas.box, [&](Cell cell) {
    return area[cell] && canvas.vacant(cell) && canvas.surface(cell).footing == Footing::kGround;
  });
  const TileArt& art = *canvas.art;
  for (const Cell cell : members(posts)) {
    canvas.put(art.prop(kind + "_post"), cell);
    // A copy, since attach may add to the same list before the post is pushed again.
    const Placed post = canvas.props.back();
    if (posts[cell + kEast]) canvas.attach(art.prop(kind + "_rail"), cell);
    if (posts[cell + kNorth]) canvas.attach(art.prop(kind + "_side"), cell);
    canvas.props.push_back(post);  // Once more, in front of the ends of its rails.
  }
}

void hide_items(Canvas& canvas, const Props& props, const Dice& dice) {
  for (const Target& target : canvas.site->targets) {
    if (target.kind != TargetKind::kObject || canvas.built[target.at]) continue;
    if (!canvas.kept[target.at]) canvas.put(*dice.pick(target.at, props), target.at);
  }
}

void set_desks(Canvas& canvas, const Props& desks, const Dice& dice) {
  for (const Target& target : canvas.site->targets) {
    const Cell middle = target.at + kSouth;
    if (target.kind != TargetKind::kCounter || canvas.built[middle]) continue;
    const auto spare = [&](Cell c) { return canvas.vacant(c) ? 1 : 0; };
    const int left = spare(middle + kWest);
    // The desk begins one tile further west if that is free. With both sides free it is 3 wide,
    // with only the east side free it is 2 wide and begins at the middle.
    canvas.put(*dice.pick(middle, desks), middle + kWest * left,
               {left + 1 + spare(middle + kEast), 0});
  }
}

}  // namespace bake::maps
