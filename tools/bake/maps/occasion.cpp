/*
 * Works out which different states of each map area can occur, from the game's tables of entries,
 * layouts, people and events. For each entry and story stage, the area's rows are narrowed to
 * those that are possible, and stages or entries that end with the same rows are merged into one
 * Occasion. Paths from the rehearsed cut-scenes are added once a kind's occasions are complete.
 * The result is built once, on the first call of occasions(), and holds pointers into the tables.
 * The remaining functions convert between tiles and the game's points.
 */
#include "bake/maps/occasion.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "bake/maps/region.h"
#include "explore/script/rehearsal.h"

namespace bake::maps {
namespace {

using tarnwick::MapKind;
using tarnwick::MapTables;
using tarnwick::Situation;

// Both the last tile that span_of tries and its starting value for the lowest, so it must not be
// less than any tile in use.
constexpr int kBeyondAnyMap = 200;

// Cuts at the first dot; a name without one stays whole.
std::string stem(const std::string& file) { return file.substr(0, file.find('.')); }

// Gives pointers to the table's own rows, in table order, so that have_same_rows can compare rows
// by address. The table must outlive them.
template <typename Row>
std::vector<const Row*> rows_of_area(const std::vector<Row>& table, int map, int area) {
  std::vector<const Row*> rows;
  for (const Row& row : table) {
    if (row.map == map && row.when.area.contains(area)) rows.push_back(&row);
  }
  return rows;
}

// Conditions on flags are not tested here, so a row that depends on a flag counts as possible.
template <typename Row>
void keep_possible(std::vector<const Row*>& rows, int entry, int story) {
  std::erase_if(rows, [&](const Row* row) {
    return !row->when.entry.contains(entry) || !row->when.story.contains(story);
  });
}

/// Every row of the entry's area, whatever its condition.
Occasion whole_area(MapKind kind, const tarnwick::MapEntry& entry) {
  const MapTables& tables = map_tables(kind);
  const auto rows = [&](const auto& table) { return rows_of_area(table, entry.map, entry.area); };
  Occasion area{.kind = kind,
                .map = entry.map,
                .area = entry.area,
                .people = rows(tables.people),
                .actors = rows(tables.actors),
                .chests = rows(tables.chests),
                .targets = rows(tables.talk_targets),
                .exits = rows(tables.exits),
                .events = rows(tables.events)};
  // A trigger that names neither area nor entry is meant for the town's streets.
  std::erase_if(area.events, [&](const tarnwick::MapEvent* event) {
    return is_trigger(*event) && event->when.area.is_any() && event->when.entry.is_any() &&
           entry.area != 1;
  });
  return area;
}

// Takes the area by value, because add_entry narrows the same whole area again for each story
// stage.
Occasion narrowed(Occasion area, int entry, int story) {
  std::apply(
      [&](auto&... rows) { (keep_possible(rows, entry, story), ...); },
      std::tie(area.people, area.actors, area.chests, area.targets, area.exits, area.events));
  return area;
}

// Stories, arrivals, entries and walks are left out of the comparison, since they are what merging
// gathers. Comparing lists in order is enough, as rows keep the order of their table.
bool have_same_rows(const Occasion& a, const Occasion& b) {
  const auto rows = [](const Occasion& it) {
    return std::tie(it.layout, it.people, it.actors, it.chests, it.targets, it.exits, it.events);
  };
  return rows(a) == rows(b);
}

void add_entry(MapKind kind, const tarnwick::MapEntry& entry, std::vector<Occasion>& found) {
  const Occasion area = whole_area(kind, entry);
  const auto layouts = rows_of_area(map_tables(kind).layouts, entry.map, entry.area);
  // The first number stands for all numbers of the entry when conditions are tested.
  const int number = entry.numbers.first();
  for (int story = 0; story < kStoryStages; ++story) {
    Occasion occasion = narrowed(area, number, story);
    auto possible = layouts;
    keep_possible(possible, number, story);
    // More than one layout can be possible in a stage, because flags are not known here. A stage
    // with no possible layout adds no occasion.
    for (const tarnwick::MapLayout* layout : possible) {
      occasion.layout = layout;
      auto same =
          std::ranges::find_if(found, [&](auto& it) { return have_same_rows(it, occasion); });
      // Inserting may move the whole vector, so `same` is taken from insert(), which returns the
      // place of the new element. If stages 2 and 3 have the same rows, the second finds the
      // occasion of the first and just adds its stage.
      if (same == found.end()) same = found.insert(same, occasion);
      same->stories.set(static_cast<std::size_t>(story));
      same->arrivals.emplace(&entry, story);
      // Looking at the last entry is enough, since each call handles a single entry. The pointer
      // is to the table's row, so callers must pass a reference to that and not to a copy.
      if (same->entries.empty() || same->entries.back() != &entry) same->entries.push_back(&entry);
      // A layout without flags always applies once it is reached, so those behind it are not used.
      // Of one with a flag and two without, the first two are taken.
      if (layout->when.flags.empty()) break;
    }
  }
}

std::vector<Walk> walks_of(const tarnwick::script::Opening& opening) {
  using Kind = tarnwick::script::Figure::Kind;
  std::vector<Walk> walks;
  for (const tarnwick::script::Trail& trail : rehearse(opening).trails) {
    const bool is_picture = trail.look.find('.') != std::string::npos;
    // Leaves out what does not walk visibly: hidden figures, curtains, and looks with a dot in the
    // name, which are taken for picture files.
    if (!trail.visible || is_picture || trail.who.kind == Kind::kCurtain) continue;
    // On the field, nothing moves in a cut-scene but the two boats.
    const Walk::Over over = tarnwick::map_kind(opening.situation.map) == MapKind::kField
                                ? Walk::Over::kWater
                            : trail.who.kind == Kind::kActor ? Walk::Over::kEither
                                                             : Walk::Over::kLand;
    // A trail without a starting point becomes a walk on its last tile alone.
    walks.push_back(
        {trace(cell_of(trail.from.value_or(trail.to)), cell_of(trail.to)), over, trail.line});
  }
  return walks;
}

void add_walks(MapKind kind, std::vector<Occasion>& all) {
  for (const tarnwick::script::Opening& opening : tarnwick::script::openings(kind)) {
    const Situation& now = opening.situation;
    const tarnwick::MapLayout* layout = map_tables(kind).find_layout(now);
    // The layout is compared by address, so occasions of other kinds, already in the list, cannot
    // match. If several fit, the first gets the walks; an opening that fits none is passed over.
    const auto occasion = std::ranges::find_if(all, [&](const Occasion& it) {
      return it.layout == layout && it.area == now.area &&
             it.stories[static_cast<std::size_t>(now.story)];
    });
    if (occasion == all.end()) continue;
    for (Walk& walk : walks_of(opening)) occasion->walks.push_back(std::move(walk));
  }
}

std::vector<Occasion> find_occasions() {
  std::vector<Occasion> all;
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    // Only entries of the same map and area can share occasions. The map also sorts the result by
    // map and area within each kind, whatever the order of the table.
    std::map<std::pair<int, int>, std::vector<Occasion>> by_area;
    for (const auto& entry : map_tables(kind).entries) {
      add_entry(kind, entry, by_area[{entry.map, entry.area}]);
    }
    for (const auto& [area, found] : by_area) all.insert(all.end(), found.begin(), found.end());
    // Must follow the insertion, because it looks for its occasions in `all`.
    add_walks(kind, all);
  }
  return all;
}

/// The first and last tile along one axis whose standing point is in the set.
std::pair<int, int> span_of(const tarnwick::NumberSet& set, int offset) {
  std::pair span{kBeyondAnyMap, 0};
  for (int tile = 0; tile <= kBeyondAnyMap; ++tile) {
    if (set.contains(tile * kTilePixels + offset)) span = {std::min(span.first, tile), tile};
  }
  return span;
}

}  // namespace

// Needs a layout, which add_entry sets before it stores an occasion.
std::string Occasion::name() const { return stem(layout->tiles); }

std::string Occasion::cover_name() const { return stem(layout->cover); }

std::string Occasion::area_map_file() const {
  const bool has_parts = std::ranges::any_of(
      occasions(), [&](const Occasion& other) { return other.map == map && other.area != area; });
  return has_parts ? fmt::format("map{}_{}.png", map, area) : fmt::format("map{}.png", map);
}

const std::vector<Occasion>& occasions() {
  static const std::vector<Occasion> all = find_occasions();
  return all;
}

Cell cell_of(tarnwick::MapPoint point) { return cell_at(point.x, point.y); }

// The standing point of a tile is halfway across it in x and at its lowest y. box_of tests tiles
// with the same two offsets, so the two must change together.
tarnwick::MapPoint point_of(Cell cell) {
  return {cell.x * kTilePixels + kTilePixels / 2, cell.y * kTilePixels};
}

Box box_of(const tarnwick::Tiles& tiles) {
  const auto [left, right] = span_of(tiles.x, kTilePixels / 2);
  const auto [bottom, top] = span_of(tiles.y, 0);
  return {{left, bottom}, {right, top}};
}

// Both axes must be limited; an event limited in x alone is no trigger.
bool is_trigger(const tarnwick::MapEvent& event) {
  return !event.tiles.x.is_any() && !event.tiles.y.is_any();
}

// A target without a kind is reached on its own tile. For others, the game's own check is tried
// from two tiles away and then one on each side, facing the target: for one at (10, 8), the stand
// (8, 8) faces right. The list holds up to eight stands, the farther before the nearer on each
// side, and may be empty.
std::vector<Cell> stands_of(const tarnwick::TalkTarget& target) {
  using tarnwick::Direction;
  const Cell at = cell_of(target.position);
  if (!target.kind) return {at};
  constexpr std::pair<Cell, Direction> kSides[] = {{kSouth, Direction::kUp},
                                                   {kWest, Direction::kRight},
                                                   {kEast, Direction::kLeft},
                                                   {kNorth, Direction::kDown}};
  std::vector<Cell> stands;
  for (const auto& [side, facing] : kSides) {
    for (const int distance : {2, 1}) {
      const Cell stand = at + side * distance;
      const int frame = tarnwick::moveReturn(0, facing);
      if (bikuriCheck(point_of(stand), frame, target.position, *target.kind, target.reach)) {
        stands.push_back(stand);
      }
    }
  }
  return stands;
}

}  // namespace bake::maps
