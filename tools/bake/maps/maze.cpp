/*
 * Carves a maze into a canvas by treating it as a graph. carve_once collects the junctions that
 * the site demands, fills the space around them with a loose lattice, prices the passages between
 * them, keeps a spanning tree with a few loops, prunes dead ends and opens what is left. Passages
 * refer to junctions by index, so the list of junctions must not change once candidates has run.
 * carve_maze may try this many times on copies to come near a wanted walking distance, and
 * open_slivers removes walls that are too thin.
 */
#include "bake/maps/maze.h"

#include <climits>
#include <numeric>

namespace bake::maps {
namespace {

// Out of 100, the chance that a short passage is dug although its ends are already connected.
constexpr int kLoopPercent = 9;
// Out of 100, the chance of a chamber at a junction that the site does not demand.
constexpr int kChamberPercent = 30;
/// The share of the branches that lead nowhere which each round of pruning cuts back.
constexpr int kPrunePercent = 70;
// A round takes at most one passage from the end of a branch. On a branch A-B-C-D with A needed, D
// can go in the first round, which makes C the dead end of the second.
constexpr int kPruneRounds = 3;

// A needed junction is never pruned as a dead end and always gets a chamber; those of the lattice
// may lose both.
struct Junction {
  Cell at;
  bool needed = false;
};

// The order of the fields matters: the default comparison looks at cost first and settles ties by
// the indices, so sorting gives the cheapest first and a repeatable order.
struct Passage {
  int cost = 0;
  std::size_t from = 0;
  std::size_t to = 0;

  auto operator<=>(const Passage&) const = default;
};

std::vector<Junction> needed_junctions(const Canvas& canvas) {
  std::vector<Junction> junctions;
  const auto add = [&](Cell cell) {
    if (std::ranges::find(junctions, cell, &Junction::at) != junctions.end()) return;
    junctions.push_back({cell, true});
  };
  const Site& site = *canvas.site;
  for (const Cell start : site.starts) {
    if (!canvas.apart[start]) add(start);
  }
  // Two tiles inwards from the sill, or the sill itself if the exit has no outward direction.
  for (const Exit& exit : site.exits) add(exit.sill - exit.outward * 2);
  // Every target must have at least one stand, since front() of an empty list is undefined.
  for (const Target& target : site.targets) add(target.stands.front());
  // Each kept side of a trigger gets a junction, so that the maze reaches all of them. For a
  // trigger at (10, 10) with (11, 10) kept, it lies at (13, 10).
  for (const Cell trigger : site.triggers) {
    for (const Cell step : kSteps) {
      if (canvas.kept[trigger + step]) add(trigger + step * 3);
    }
  }
  return junctions;
}

// There must be a junction already, as the lattice spreads around the box of the needed ones. With
// spacing 9 and room 0 that box grows by 4 tiles each way, then is cut to the inner canvas less 2.
void add_lattice(std::vector<Junction>& junctions, const Canvas& canvas, const MazeStyle& style,
                 const Dice& dice) {
  Box extent{junctions.front().at, junctions.front().at};
  for (const Junction& junction : junctions) extent = extent.including(junction.at);
  extent = extent.grown(style.spacing / 2 + style.room).within(canvas.inner.grown(-2));
  // Multiplied before dividing, as 3 / 4 alone would be 0. Spacing 9 gives 27 / 4 = 6, so a point
  // 5 tiles from another junction is dropped and one 6 tiles away stays.
  const int least_gap = style.spacing * 3 / 4;
  const int jitter = style.square ? 0 : style.spacing / 4;
  const Cell count{std::max(1, (extent.width() + 2) / style.spacing),
                   std::max(1, (extent.height() + 2) / style.spacing)};
  for (const Cell index : Box{{0, 0}, count}) {
    // With spacing 9 the jitter is 2, so the rolls of 0 to 4 become shifts of -2 to 2. The fork
    // gives y a roll of its own; with the same roll for both, points would shift only along a
    // diagonal.
    const Cell shift{dice.roll(index, 2 * jitter + 1), dice.fork(1).roll(index, 2 * jitter + 1)};
    const Cell at = extent.nearest_to(
        extent.low + shift - Cell{jitter, jitter} +
        Cell{index.x * extent.width() / count.x, index.y * extent.height() / count.y});
    const auto crowds = [&](const Junction& other) {
      return squared_length(other.at - at) < least_gap * least_gap;
    };
    // Accepted points join the list at once, so later ones keep their distance from them too.
    if (!canvas.barred[at] && std::ranges::none_of(junctions, crowds)) junctions.push_back({at});
  }
}

/// Every passage worth digging, the cheapest first. Chance weighs more than length among near
/// junctions, which is what makes the ways wind.
std::vector<Passage> candidates(const std::vector<Junction>& junctions, const Canvas& canvas,
                                const MazeStyle& style, const Dice& dice) {
  std::vector<Passage> passages;
  for (std::size_t from = 0; from < junctions.size(); ++from) {
    for (std::size_t to = 0; to < from; ++to) {
      const Cell a = junctions[from].at;
      const Cell b = junctions[to].at;
      const int length = steps_between(a, b);
      // With spacing 9, pairs over 27 steps apart are left out. They can be connected only by way
      // of other junctions.
      if (length > 3 * style.spacing) continue;
      if (std::ranges::any_of(trace(a, b), [&](Cell c) { return canvas.barred[c]; })) continue;
      // Length beyond 4/3 of the spacing counts sevenfold. With spacing 9 the limit is 12, so 15
      // steps cost 15 + 6 * 3 = 33 before luck, which adds 0 to 17. Junctions less than 4 steps
      // apart get no luck and so come early.
      const int overlong = std::max(0, length - style.spacing * 4 / 3);
      const int luck = length < style.spacing / 2 ? 0 : dice.roll(a * 97 + b, 2 * style.spacing);
      passages.push_back({length + 6 * overlong + luck, from, to});
    }
  }
  std::ranges::sort(passages);
  return passages;
}

/// A spanning tree of the junctions, and now and then a passage that closes a loop.
std::vector<Passage> choose(const std::vector<Passage>& passages,
                            const std::vector<Junction>& junctions, const MazeStyle& style,
                            const Dice& dice) {
  std::vector<std::size_t> group(junctions.size());
  std::iota(group.begin(), group.end(), 0);
  std::vector<Passage> chosen;
  for (const Passage& passage : passages) {
    // These must be copies. References into `group` would change while replace() runs over it, and
    // the rest of the old group would keep its number.
    const std::size_t old_group = group[passage.from];
    const std::size_t new_group = group[passage.to];
    const Cell a = junctions[passage.from].at;
    const Cell b = junctions[passage.to].at;
    const bool is_short = steps_between(a, b) <= style.spacing * 4 / 3;
    if (old_group == new_group && !(is_short && dice.roll(a + b, 100) < kLoopPercent)) continue;
    std::ranges::replace(group, old_group, new_group);
    chosen.push_back(passage);
  }
  return chosen;
}

void prune(std::vector<Passage>& passages, const std::vector<Junction>& junctions,
           const Dice& dice) {
  for (int round = 0; round < kPruneRounds; ++round) {
    // Counted afresh in each round and then left alone while passages are erased, so a junction
    // that becomes a dead end during a round waits for the next one.
    std::vector<int> ways(junctions.size());
    for (const Passage& passage : passages) ++ways[passage.from], ++ways[passage.to];
    const auto cut = [&](std::size_t i) {
      return ways[i] == 1 && !junctions[i].needed &&
             dice.roll(junctions[i].at, 100) < kPrunePercent;
    };
    std::erase_if(passages, [&](const Passage& it) { return cut(it.from) || cut(it.to); });
  }
}

void dig_passage(Region& dug, Region& spine, Cell from, Cell to, const MazeStyle& style,
                 const Dice& dice) {
  if (style.square) {
    // Two straight legs that meet at a corner, with a roll to decide which leg comes first. Each
    // box is one tile wide, because the corner shares a coordinate with either end, and dab()
    // gives it the width.
    const Cell corner = dice.roll(from + to, 2) == 0 ? Cell{from.x, to.y} : Cell{to.x, from.y};
    for (const Cell cell : Box::between(from, corner)) dab(dug, cell, style.width);
    for (const Cell cell : Box::between(corner, to)) dab(dug, cell, style.width);
    return;
  }
  for (const Cell cell : meander(std::array{from, to}, dice)) {
    spine.set(cell, true);
    dab(dug, cell, style.width + (dice.field(cell, 5) > 62 ? 1 : 0));
  }
}

void dig_chamber(Region& dug, const Junction& junction, const MazeStyle& style, const Dice& dice) {
  const Cell at = junction.at;
  if (!junction.needed && dice.roll(at, 100) >= kChamberPercent) return;
  // For width 3 this is 2, so a square chamber is 5 tiles high and 5 or 7 wide.
  const int least = (style.width + 1) / 2;
  const Cell radius{least + dice.fork(1).roll(at, 2), least};
  if (style.square) {
    dug.set(Box{at - radius, at + radius}, true);
  } else {
    add_blob(dug, at, radius + kEast, dice);
  }
}

void carve_once(Canvas& canvas, const MazeStyle& style, const Dice& dice) {
  std::vector<Junction> junctions = needed_junctions(canvas);
  // add_lattice reads the first junction, so it must not be called with none.
  if (junctions.empty()) return;
  add_lattice(junctions, canvas, style, dice.fork(1));
  std::vector<Passage> passages =
      choose(candidates(junctions, canvas, style, dice.fork(2)), junctions, style, dice.fork(3));
  prune(passages, junctions, dice.fork(4));

  Region dug(canvas.box);
  for (const Passage& passage : passages) {
    dig_passage(dug, canvas.spine, junctions[passage.from].at, junctions[passage.to].at, style,
                dice.fork(5));
  }
  for (const Junction& junction : junctions) {
    // A lattice junction that no digging has reached gets no chamber, which would be a closed-off
    // hole.
    if (junction.needed || dug[junction.at]) dig_chamber(dug, junction, style, dice.fork(6));
  }
  for (const Cell cell : members(dug)) {
    const auto on_spine = [&](Cell near) { return canvas.spine[near]; };
    const bool is_path =
        on_spine(cell) || std::ranges::any_of(kSteps, [&](Cell s) { return on_spine(cell + s); });
    // Away from the well-inside cells, only the spine and its four neighbours are opened, so a
    // winding way stays connected there while blobs and extra width are cut off.
    if (style.square || is_path || canvas.is_well_inside(cell)) canvas.open(cell);
  }
}

/// The fewest steps from an exit that leads back to one that leads on; 0 if they do not connect.
int shortest_crossing(const Canvas& canvas) {
  const std::vector<Exit>& exits = canvas.site->exits;
  const auto onward = std::ranges::count(exits, true, &Exit::descends);
  // Only if exits of both kinds exist and the first has no outward direction. Then just the pairs
  // of unlike kind count; otherwise every pair does.
  const bool is_one_way =
      onward > 0 && onward < std::ssize(exits) && exits.front().outward == Cell{};
  const Region open = region_where(canvas.box, [&](Cell cell) { return canvas.walkable(cell); });
  // With two or more exits, as carve_maze ensures, at least one pair is measured and this start
  // value does not survive.
  int fewest = INT_MAX;
  for (const Exit& from : exits) {
    const Grid<int> steps = distances(open, from.sill);
    for (const Exit& to : exits) {
      if (&to == &from || (is_one_way && to.descends == from.descends)) continue;
      fewest = std::min(fewest, steps[to.sill]);
    }
  }
  return fewest;
}

}  // namespace

void carve_maze(Canvas& canvas, const MazeStyle& style, const Dice& dice) {
  if (style.steps == 0 || canvas.site->exits.size() < 2) return carve_once(canvas, style, dice);
  constexpr int kAttempts = 60;
  constexpr int kThinnestWall = 3;
  std::pair best{INT_MAX, 0};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Each trial starts from an untouched copy, so the last call can repeat the best one on the
    // real canvas with the same fork.
    Canvas trial = canvas;
    carve_once(trial, style, dice.fork(attempt));
    // Opening slivers can shorten the walk, so it is measured after that. The real canvas is only
    // carved here.
    open_slivers(trial, kThinnestWall);
    // The pair compares the miss first and then the attempt, so the earlier of two equals wins.
    // For 40 wanted steps, a walk of 43 misses by 3 and beats one of 36.
    best = std::min(best, {std::abs(shortest_crossing(trial) - style.steps), attempt});
  }
  carve_once(canvas, style, dice.fork(best.second));
}

void open_slivers(Canvas& canvas, int height) {
  // Sturdy cells are all found before any is opened, as each opening would spoil the blocks around
  // it. A wall cell stays if some solid block 2 wide and `height` high contains it: at height 3, a
  // column one tile wide goes, however tall. Only inner cells are opened.
  Region sturdy(canvas.box);
  for (const Cell cell : canvas.box) {
    const Box block{cell, cell + Cell{1, height - 1}};
    if (block.all_of([&](Cell c) { return !canvas.floor[c]; })) sturdy.set(block, true);
  }
  for (const Cell cell : canvas.inner) {
    if (!sturdy[cell]) canvas.open(cell);
  }
}

}  // namespace bake::maps
