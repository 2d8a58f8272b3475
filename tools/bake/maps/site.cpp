/*
 * Boils the game's table rows down to the tiles that a map has to provide for. survey goes over
 * the occasions twice: the first pass collects starts, people, fixtures, stage tiles and triggers,
 * and the second sorts targets and exits by looking them up in those lists. In a single pass, a
 * target could get the wrong kind or an exit the wrong direction, as a later occasion may still
 * add to the lists. fingerprint_of turns a finished site into a hash.
 */
#include "bake/maps/site.h"

#include <fmt/format.h>

#include "bake/maps/occasion.h"
#include "base/random.h"

namespace bake::maps {
namespace {

using tarnwick::MapKind;

/// The areas of a town from this number on are its shops and inns.
constexpr int kFirstInterior = 40;

/// The part of an ornament's picture that stands on the ground, in pixels from its centre.
struct Base {
  int layout;
  Box pixels;
};
// add_person looks four tiles around the feet, so a base may not reach farther than that.
constexpr Base kBases[] = {
    {5, {{-50, -144}, {50, -24}}},  // A windmill.
    {7, {{0, -36}, {0, 24}}},       // A healing crystal.
    {10, {{-72, -72}, {72, 24}}},   // A fountain.
};

template <typename T>
void add_once(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

void add_person(Site& site, const tarnwick::MapPerson& person) {
  const Cell feet = cell_of(person.position);
  const auto* base = std::ranges::find(kBases, person.layout, &Base::layout);
  if (base == std::end(kBases)) {
    add_once(site.people, feet);
    add_once(site.people, feet + kNorth);
    return;
  }
  for (const Cell cell : Box::around(feet, 4)) {
    const tarnwick::MapPoint point = point_of(cell);
    // A tile belongs to the base if its middle lies within it. The crystal's base has no width, so
    // its tiles count when their middles are at exactly the same x as the crystal.
    const Cell centre{point.x - person.position.x, point.y - kTilePixels / 2 - person.position.y};
    if (base->pixels.contains(centre)) add_once(site.fixtures, cell);
  }
}

// The first test that fits decides. A counter whose southern tile is on the stage falls through to
// the later tests and ends as a person, a chest or an object. A target on any fixture, ornaments
// included, comes out as a chest unless an earlier test takes it.
TargetKind kind_of(const tarnwick::TalkTarget& target, const Site& site) {
  const Cell at = cell_of(target.position);
  const auto has = [at](const std::vector<Cell>& cells) {
    return std::ranges::count(cells, at) > 0;
  };
  const bool is_person = target.kind == tarnwick::TargetKind::kPerson;
  if (!target.kind) return TargetKind::kSpot;
  // No desk can stand where a cut-scene needs the floor.
  const bool has_room = std::ranges::count(site.stage, at + kSouth) == 0;
  if (target.kind == tarnwick::TargetKind::kCounter && has_room) return TargetKind::kCounter;
  if (has(site.people) || (is_person && has(site.stage))) return TargetKind::kPerson;
  // A giant is faced at his feet, a tile below the middle of his picture.
  if (is_person && std::ranges::count(site.people, at + kNorth) > 0) return TargetKind::kPerson;
  return has(site.fixtures) ? TargetKind::kChest : TargetKind::kObject;
}

/// An exit has no direction in the tables, but the party arrives beside the exit it came through.
Exit exit_of(const tarnwick::MapExit& row, const Occasion& from, const std::vector<Cell>& starts) {
  Exit exit{.tiles = box_of(row.tiles)};
  const bool is_strip = exit.tiles.width() > 1 || exit.tiles.height() > 1;
  // Needs at least one start. One that lies on a strip is ranked at 2, behind a start right beside
  // the strip but ahead of one three tiles off; ties go to the first listed.
  const Cell start = std::ranges::min(starts, {}, [&](Cell cell) {
    const int distance = steps_between(cell, exit.tiles.nearest_to(cell));
    return distance == 0 && is_strip ? 2 : distance;
  });
  exit.sill = exit.tiles.nearest_to(start);
  const Cell away = exit.sill - start;
  if (std::abs(away.x) > std::abs(away.y)) exit.outward = away.x > 0 ? kEast : kWest;
  if (std::abs(away.x) <= std::abs(away.y) && away.y != 0)
    exit.outward = away.y > 0 ? kNorth : kSouth;
  // Swapping x and y gives the direction along the edge. In a town or dungeon, a start at 5,0 and
  // a strip along y = -1 give the sill 5,-1, the way out south and a mouth from x 4 to 6, cut
  // short where the strip ends.
  const Cell aside{exit.outward.y, exit.outward.x};
  const Box gap = Box::between(exit.sill - aside, exit.sill + aside);
  exit.mouth = from.kind == MapKind::kField ? exit.tiles : gap.within(exit.tiles);

  const tarnwick::MapEntry* to = row.kind ? map_tables(*row.kind).find_entry(row.entry) : nullptr;
  if (to != nullptr && to->map == from.map) {
    // Area numbers decide: a way from area 3 of a town to its area 41 has 41 as its interior and
    // also counts as descending.
    const bool from_outdoors = from.kind == MapKind::kTown && from.area < kFirstInterior;
    if (from_outdoors && to->area >= kFirstInterior) exit.interior = to->area;
    exit.descends = to->area > from.area;
  }
  return exit;
}

void add_figures(Site& site, const Occasion& occasion) {
  for (const auto* entry : occasion.entries) add_once(site.starts, cell_of(entry->start));
  for (const auto* person : occasion.people) add_person(site, *person);
  for (const auto* chest : occasion.chests) {
    // A chest whose x is 0 or less takes up no tile.
    if (chest->position.x > 0) add_once(site.fixtures, cell_of(chest->position));
  }
  for (const auto* row : occasion.actors) {
    if (row->actor.is_character()) add_once(site.stage, cell_of(row->actor.position));
  }
  for (const Walk& walk : occasion.walks) {
    if (walk.over == Walk::Over::kWater) continue;
    for (const Cell cell : walk.tiles) add_once(site.stage, cell);
  }
  for (const auto* event : occasion.events) {
    if (!is_trigger(*event)) continue;
    for (const Cell cell : box_of(event->tiles)) add_once(site.triggers, cell);
  }
}

}  // namespace

Site survey(std::span<const Occasion* const> occasions) {
  Site site;
  for (const Occasion* occasion : occasions) add_figures(site, *occasion);
  for (const Occasion* occasion : occasions) {
    for (const auto* row : occasion->targets) {
      // Whole targets are compared, so one tile may be listed with two kinds. Exits count as the
      // same when their mouths are equal, and the first one found stays.
      add_once(site.targets, {cell_of(row->position), kind_of(*row, site), stands_of(*row)});
    }
    for (const auto* row : occasion->exits) {
      const Exit exit = exit_of(*row, *occasion, site.starts);
      if (std::ranges::count(site.exits, exit.mouth, &Exit::mouth) == 0) site.exits.push_back(exit);
    }
  }
  return site;
}

// Writes each list as text, closed by a number and a semicolon so that neighbouring lists cannot
// run together: starts at 3,4 and 5,6 become "3,4 5,6 0;". The order of the tiles counts. A new
// field of Site has no effect on the hash until it is noted here.
std::uint64_t fingerprint_of(const Site& site) {
  std::string text;
  const auto note = [&](const std::vector<Cell>& cells, int more) {
    for (const Cell cell : cells) text += fmt::format("{},{} ", cell.x, cell.y);
    text += fmt::format("{};", more);
  };
  for (const auto* cells :
       {&site.starts, &site.people, &site.fixtures, &site.triggers, &site.stage}) {
    note(*cells, 0);
  }
  for (const Exit& exit : site.exits) {
    note({exit.tiles.low, exit.tiles.high, {exit.interior, 0}}, exit.descends ? 1 : 0);
  }
  for (const Target& target : site.targets) note(target.stands, static_cast<int>(target.kind));
  return base::hash(text);
}

}  // namespace bake::maps
