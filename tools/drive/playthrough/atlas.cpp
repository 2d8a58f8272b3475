/*
 * Finds the way with the fewest steps from where the party stands to the nearest of several
 * destinations, across as many floors as it takes. Within a floor, Walks supplies the step counts;
 * between floors, Search keeps a queue of entrances ordered by total steps and adds exits and
 * warps as it goes. The result describes just the first leg, a path or a warp on the party's own
 * floor, along with the total, so a caller has to ask again after each floor. Floors and wall
 * grids are kept between searches.
 */
#include "drive/playthrough/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/keys.h"
#include "core/places.h"
#include "drive/player.h"
#include "engine/tmx.h"
#include "explore/dungeon/dungeon_tables.h"
#include "explore/map_scene.h"

namespace drive {
namespace {

using namespace tarnwick;

/// A warp is worth its MP and its trouble only when it saves this many steps.
constexpr int kWarpSteps = 60;
/// The farthest that a target is ever faced from.
constexpr int kLongestReach = 3;

// A place to stop at; facing stays kNone where the party need not turn.
struct Stand {
  MapPoint tile;
  Direction facing = Direction::kNone;
};

/// The tiles from which the party can turn to a target without taking a step.
std::vector<Stand> stands_for(const TalkTarget* target, const Floor& floor) {
  // A target without a kind is reached by standing on its own tile.
  if (!target->kind) return {{target->position}};
  std::vector<Stand> stands;
  for (const Direction facing : kDirections) {
    for (int distance = 1; distance <= kLongestReach; ++distance) {
      const MapPoint tile = stepped(target->position, facing, -distance);
      // The tile ahead must be solid, so that pressing that way turns the party without moving it,
      // and the lookup must return this very target, not another one in between. For a target at
      // (5, 5), faced towards growing x from distance 2, the party stands on (3, 5) and (4, 5)
      // must be solid.
      if (floor.ground(tile) == Ground::kOpen &&
          floor.ground(stepped(tile, facing)) == Ground::kSolid &&
          floor.tables().find_target(floor.situation(), tile, frame::first(facing)) == target) {
        stands.push_back({tile, facing});
      }
    }
  }
  return stands;
}

std::vector<Stand> stands_for(const MapEvent* event, const Floor& floor) {
  std::vector<Stand> stands;
  // An event that leaves x open names no particular tile to walk to.
  if (event->tiles.x.is_any()) return stands;
  for (const MapPoint tile : floor.treadable(event->tiles)) stands.push_back({tile});
  return stands;
}

}  // namespace

/// Dijkstra's search, in which each entrance is a node.
class Atlas::Search {
 public:
  Search(Atlas& atlas, const std::vector<Destination>& destinations, const Range& range)
      : atlas_(atlas),
        destinations_(destinations),
        range_(range),
        first_floor_(atlas.here()),
        first_walks_(first_floor_, atlas.player_.leader()) {}

  std::optional<Way> run() {
    explore(first_floor_, first_walks_, {});
    // The queue is ordered by steps, so once its first entry is over the limit no later one can do
    // better.
    while (!pending_.empty() && pending_.begin()->first <= limit()) {
      const auto [entrance, progress] = pending_.extract(pending_.begin()).mapped();
      // An entrance may be queued several times; the first to come out is the cheapest, and the
      // others are dropped here.
      if (visited_.insert(entrance).second) visit(entrance, progress);
    }
    // The path is built once, for the final winner. A way that begins with a warp has no walk and
    // leaves it empty.
    if (best_ && !best_->warp) best_->path = first_walks_.path_to(best_tile_);
    return best_;
  }

 private:
  /// How a floor was reached.
  struct Progress {
    int steps = 0;
    int floors_left_behind = 0;
    // How the party's own floor was left.
    MapPoint tile;
    std::optional<menu::Warp> warp;
  };

  // One less than the best so far, so that only a shorter way replaces it: after a way of 40 steps
  // the limit is 39, and of equal ways the first found stays.
  [[nodiscard]] int limit() const { return best_ ? best_->steps - 1 : range_.steps; }

  void visit(Entrance entrance, const Progress& progress) {
    const int map = map_tables(entrance.kind).find_entry(entrance.entry)->map;
    if (range_.same_map && map != first_floor_.situation().map) return;
    const Sheet& sheet = atlas_.sheet(entrance);
    const MapEvent* greeting = sheet.floor.greeting();
    // A floor with a greeting is never explored further: either the greeting is itself a
    // destination or the way ends here unused.
    if (!greeting) return explore(sheet.floor, sheet.walks, progress);
    if (std::ranges::count(destinations_, Destination(greeting)) == 0) return;
    // No limit test is needed, since run() takes out no entry above the limit. A greeting one
    // floor away is met by the first leg alone, hence the comparison with 1.
    best_ = {greeting, progress.steps, {}, progress.warp, progress.floors_left_behind == 1};
    best_tile_ = progress.tile;
  }

  void explore(const Floor& floor, const Walks& walks, const Progress& progress) {
    for (const Destination& destination : destinations_) {
      approach(destination, floor, walks, progress);
    }
    for (const auto& [tile, exit] : floor.exits()) {
      // No value means that the exit cannot be reached on foot from where this floor was entered.
      if (const auto steps = walks.steps_to(tile)) {
        leave({*exit->kind, exit->entry}, progress, {.steps = *steps, .tile = tile});
      }
    }
    for (const menu::Warp& warp : range_.warps) take_warp(warp, floor.situation(), progress);
  }

  void approach(const Destination& destination, const Floor& floor, const Walks& walks,
                const Progress& progress) {
    const auto stands_here = [&](const auto* row) {
      // A row that does not hold in this floor's situation offers nowhere to stand.
      return row->holds(floor.situation()) ? stands_for(row, floor) : std::vector<Stand>{};
    };
    const bool first = progress.floors_left_behind == 0;
    for (const Stand& stand : std::visit(stands_here, destination)) {
      const auto steps = walks.steps_to(stand.tile);
      if (!steps || progress.steps + *steps > limit()) continue;
      best_ = {destination, progress.steps + *steps, {}, progress.warp, first, stand.facing};
      // On a later floor the first walk ends at the tile where the party's own floor was left, not
      // at the stand.
      best_tile_ = first ? stand.tile : progress.tile;
    }
  }

  // Taken by value, because the town is filled in for each way that is queued.
  void take_warp(menu::Warp warp, const Situation& from, const Progress& progress) {
    if (warp.is_escape()) {
      if (const Escape* escape = find_escape(from.map)) {
        leave({escape->kind, escape->entry}, progress, {.steps = kWarpSteps, .warp = warp});
      }
      return;
    }
    // A second return would only lead where the first could.
    if (map_kind(from.map) == MapKind::kDungeon || std::exchange(has_returned_, true)) return;
    for (const int town : menu::Ruura_Set(atlas_.player_.store)) {
      warp.town = town;
      leave({MapKind::kField, warp_entry(town)}, progress, {.steps = kWarpSteps, .warp = warp});
    }
  }

  /// `leg` is the walk or the warp across one floor.
  void leave(Entrance next, const Progress& so_far, const Progress& leg) {
    if (visited_.contains(next)) return;
    // Only the leg off the party's own floor sets the tile and the warp; later legs just add
    // steps. A walk of 12 and then one of 30 gives 42, still with the tile of the first.
    Progress progress = so_far.floors_left_behind == 0 ? leg : so_far;
    progress.steps = so_far.steps + leg.steps;
    progress.floors_left_behind = so_far.floors_left_behind + 1;
    pending_.emplace(progress.steps, std::pair(next, progress));
  }

  Atlas& atlas_;
  const std::vector<Destination>& destinations_;
  const Range& range_;
  // Must stay declared before first_walks_, which is initialised from it.
  const Floor& first_floor_;
  const Walks first_walks_;
  // A multimap, because different entrances can cost the same number of steps.
  std::multimap<int, std::pair<Entrance, Progress>> pending_;  ///< By steps.
  std::set<Entrance> visited_;
  bool has_returned_ = false;
  std::optional<Way> best_;
  MapPoint best_tile_;  ///< Where the best way's first walk ends.
};

std::optional<Way> Atlas::find_way(const std::vector<Destination>& destinations,
                                   const Range& range) {
  if (destinations.empty()) return std::nullopt;
  return Search(*this, destinations, range).run();
}

Atlas::Entrance Atlas::entrance() const {
  // Throws Failure when the running scene is not a map.
  const Situation now = player_.scene_as<MapScene>().situation();
  return {map_kind(now.map), now.entry};
}

const Atlas::Sheet& Atlas::sheet(Entrance entrance) {
  if (const auto known = sheets_.find(entrance); known != sheets_.end()) return known->second;
  const MapTables& tables = map_tables(entrance.kind);
  const MapEntry& entry = *tables.find_entry(entrance.entry);
  const Store& store = player_.store;
  const Situation now{entry.map, entry.area, entrance.entry, store.get(key::story_flg), &store};
  const MapLayout* layout = tables.find_layout(now);
  if (!layout) {
    throw Failure(fmt::format("{}: no layout at story {}", entry.line.place(), now.story));
  }
  Floor floor(walls(layout->tiles), now);
  // Steps are counted from the entry's own start tile, whichever way the party came, which is why
  // one sheet per entrance is enough.
  Walks walks(floor, entry.start);
  return sheets_.emplace(entrance, Sheet{std::move(floor), std::move(walks)}).first->second;
}

const TileGrid<Ground>& Atlas::walls(const std::string& file) {
  // Kept by file name, so that entrances with the same layout file share one grid.
  if (const auto known = walls_.find(file); known != walls_.end()) return known->second;
  return walls_.emplace(file, read_walls(*player_.assets.tile_map(file))).first->second;
}

}  // namespace drive
