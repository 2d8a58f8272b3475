#include "bake/checks/maps.h"

#include <set>

#include "bake/checks/assets.h"
#include "bake/checks/exploration.h"
#include "bake/maps/site.h"
#include "battle/rules/encounter.h"
#include "explore/field/vessels.h"

namespace bake {
namespace {

using namespace maps;

/// Half a screen, in pixels: the conversation window follows the leader.
constexpr Cell kHalfScreen{360, 640};

/// One map on one occasion. Its problems are gathered in a set, as most occasions share them.
class Inspection {
 public:
  Inspection(const WalkedMaps& world, const Occasion& occasion, std::set<std::string>& problems)
      : world_(world),
        occasion_(occasion),
        map_(world.maps.at(occasion.name())),
        free_(world.free_tiles(occasion)),
        barred_(world.barred_tiles(occasion.name(), false)),
        site_(survey(std::array{&occasion})),
        problems_(problems) {}

  void run() {
    check_walks();
    check_fixtures();
    check_monsters();
    if (sails()) check_sailing();
    const auto entry = std::ranges::find_if(occasion_.entries, [&](const auto* it) {
      return !is_barred(Box::around(cell_of(it->start), 0)) && !is_occupied(cell_of(it->start));
    });
    if (entry == occasion_.entries.end()) return;
    reached_ = walk_from(cell_of((*entry)->start), free_);
    for (const auto* it : occasion_.entries) check_start(cell_of(it->start));
    for (const auto* it : occasion_.exits) check_exit(*it);
    for (const auto* it : occasion_.targets) check_target(*it);
    check_margins();
    check_ground();
    for (const Cell cell : barred_) {
      if (reached_[cell]) fault(cell, "the gate does not shut this off");
    }
    check_opened_gates();
  }

 private:
  void fault(Cell cell, std::string_view what) {
    problems_.insert(fmt::format("{}: {}: {}", occasion_.layout->tiles, describe(cell), what));
  }

  bool is_barred(const Box& box) const {
    return std::ranges::any_of(barred_, [&](Cell cell) { return box.contains(cell); });
  }

  /// Whether a cut-scene of any day walks over this map there.
  bool is_stage(Cell cell) const {
    const auto crosses = [&](const Walk& walk) { return std::ranges::count(walk.tiles, cell) > 0; };
    return std::ranges::any_of(occasions(), [&](const Occasion& other) {
      return other.name() == occasion_.name() && std::ranges::any_of(other.walks, crosses);
    });
  }

  bool is_exit(Cell cell) const {
    return std::ranges::any_of(
        occasion_.exits, [&](const auto* exit) { return exit->tiles.contains(point_of(cell)); });
  }

  /// Whether an entry of any age of the area puts the party there.
  bool is_start(Cell cell) const {
    const auto starts_here = [&](const tarnwick::MapEntry& entry) {
      return entry.map == occasion_.map && cell_of(entry.start) == cell;
    };
    return std::ranges::any_of(map_tables(occasion_.kind).entries, starts_here);
  }

  bool is_occupied(Cell cell) const { return map_.open[cell] && !free_[cell] && !is_exit(cell); }

  void expect(bool is_reached, const Box& tiles, Cell named, std::string_view what) {
    if (is_reached != is_barred(tiles)) return;
    const char* fate = is_reached ? "should be shut off, but can be reached" : "cannot be reached";
    fault(named, fmt::format("the {} {}", what, fate));
  }

  void check_start(Cell start) {
    const Box tile{start, start};
    const auto beside = [&](const Region& region) {
      return std::ranges::any_of(kSteps, [&](Cell step) { return region[start + step]; });
    };
    // A gate may be shut on the very tile where the party would come back through it.
    const bool is_gated = is_barred(tile) && !(map_.open[start] && beside(free_));
    if (is_gated) return;
    if (!map_.open[start]) return fault(start, "the start is solid");
    if (!beside(free_)) return fault(start, "the start has no free neighbour");
    expect(beside(reached_), tile, start, "start");
  }

  void check_exit(const tarnwick::MapExit& exit) {
    // The developers' door lies behind the way back, and needs a flag that nothing sets.
    if (!exit.when.flags.empty()) return;
    const Box tiles = box_of(exit.tiles).within(map_.open.box());
    expect(can_take(exit, reached_, map_.open), tiles, tiles.centre(), "exit");
  }

  void check_target(const tarnwick::TalkTarget& target) {
    const Cell at = cell_of(target.position);
    const auto stands = stands_of(target);
    // Some sentries stand beyond the map's exits, as scenery.
    if (std::ranges::all_of(stands, [&](Cell stand) { return is_exit(stand); })) return;
    if (!can_use(target, reached_) && !is_barred({at, at}))
      fault(at, "the talk target cannot be reached");

    if (target.kind == tarnwick::TargetKind::kItem && free_[at] && !is_start(at)) {
      fault(at, "the party can walk through the treasure");
    }
    if (target.kind == tarnwick::TargetKind::kCounter && free_[at + kSouth] &&
        !is_stage(at + kSouth)) {
      fault(at, "the counter has no desk");
    }
  }

  /// What a gate shuts off on one map of an area lies open on the maps of the area without it.
  void check_opened_gates() {
    for (const Gate& gate : world_.gates) {
      if (gate.kind != Gate::Kind::kShut || gate.map == occasion_.name()) continue;
      if (!is_sibling(gate.map)) continue;
      for (const Cell cell : gate.tiles) {
        if (is_barred({cell, cell}) || is_within_reach(cell)) continue;
        fault(cell, fmt::format("what the gate of {} shuts off is not open here", gate.map));
      }
    }
  }

  /// Whether the party can stand there, step onto it or use what lies there.
  bool is_within_reach(Cell cell) const {
    const auto is_target = [&](const auto* target) { return cell_of(target->position) == cell; };
    const auto comes_from = [&](Cell step) { return reached_[cell + step]; };
    const bool can_touch = map_.open[cell] || std::ranges::any_of(occasion_.targets, is_target);
    return reached_[cell] || (can_touch && std::ranges::any_of(kSteps, comes_from));
  }

  bool is_sibling(const std::string& map) const {
    return std::ranges::any_of(occasions(), [&](const Occasion& other) {
      return other.name() == map && other.kind == occasion_.kind && other.map == occasion_.map &&
             other.area == occasion_.area;
    });
  }

  /// A battle on the field takes its background from the ground under the leader, which must be
  /// one that the battle knows, or none.
  void check_ground() {
    if (occasion_.kind != tarnwick::MapKind::kField) return;
    const auto knows = [&](int terrain) {
      return std::ranges::any_of(tarnwick::battle::background_table(),
                                 [&](const tarnwick::battle::Background& background) {
                                   return background.maps.contains(occasion_.map) &&
                                          !background.terrains.is_any() &&
                                          background.terrains.contains(terrain);
                                 });
    };
    const std::vector<Cell> ways = members(reached_);
    const auto odd = std::ranges::find_if(
        ways, [&](Cell cell) { return map_.ground[cell] != 0 && !knows(map_.ground[cell]); });
    if (odd != ways.end())
      fault(*odd, fmt::format("the battle knows no ground {}", map_.ground[*odd]));
  }

  /// Windmills, fountains, crystals and chests stand on their tiles, and so does whatever the
  /// party looks at where nobody ever stands: a signpost, or the thing that hides an item.
  void check_fixtures() {
    for (const Cell cell : site_.fixtures) {
      if (free_[cell]) fault(cell, "the party can walk through what stands there");
    }
    std::vector<const Occasion*> ages;
    for (const Occasion& other : occasions()) {
      if (other.kind == occasion_.kind && other.map == occasion_.map &&
          other.area == occasion_.area)
        ages.push_back(&other);
    }
    const Site all_ages = survey(ages);
    for (const auto* row : occasion_.targets) {
      const Cell at = cell_of(row->position);
      const auto target = std::ranges::find(all_ages.targets, at, &Target::at);
      const bool is_thing = target != all_ages.targets.end() && target->kind == TargetKind::kObject;
      if (is_thing && free_[at] && !is_start(at)) fault(at, "nothing stands where the party looks");
    }
  }

  /// A monster that bars a dungeon's way stands on its floor, so that the way is open once it goes.
  void check_monsters() {
    if (occasion_.kind != tarnwick::MapKind::kDungeon) return;
    for (const tarnwick::MapPerson* person : occasion_.people) {
      const Cell feet = cell_of(person->position);
      if (person->layout == tarnwick::MapPerson::kWalkerLayout && !map_.open[feet])
        fault(feet, "the monster stands in the wall, and its way stays shut when it goes");
    }
  }

  /// Where the party is a vessel in every age of the story, it sails on water and never lands.
  bool sails() const {
    return std::ranges::any_of(tarnwick::vessels(), [&](const tarnwick::Vessel& vessel) {
      const tarnwick::Condition& when = vessel.when;
      return occasion_.kind == tarnwick::MapKind::kField && vessel.map == occasion_.map &&
             when.story.is_any() && when.entry.is_any() && when.area.contains(occasion_.area);
    });
  }

  void check_sailing() {
    const std::vector<Cell> open = members(free_);
    const auto landing = std::ranges::find_if(open, [&](Cell cell) { return !map_.water[cell]; });
    if (landing != open.end()) fault(*landing, "the vessel can land");
  }

  /// The tables may ask for a tile nearer to the edge, but the layout may not add any. A map
  /// without exits is a cut-scene's stage, on which the party never walks by itself.
  void check_margins() {
    const Box& box = map_.open.box();
    const Box pixels{kHalfScreen, Cell{box.width(), box.height()} * kTilePixels - kHalfScreen};
    for (const Cell cell : members(reached_)) {
      const tarnwick::MapPoint point = point_of(cell);
      if (pixels.contains({point.x, point.y}) || occasion_.exits.empty()) continue;
      const auto is_near = [&](Cell other) { return steps_between(cell, other) <= kAskedFor; };
      if (std::ranges::none_of(site_.starts, is_near)) fault(cell, "too near the edge of the map");
    }
  }

  /// Figures come and go through the exits, whose lanes are solid to the party.
  bool is_beyond_exit(Cell cell) const {
    return std::ranges::any_of(site_.exits, [&](const Exit& exit) {
      const Box lane = exit.mouth.including(exit.sill + exit.outward * kLongestLane);
      return exit.tiles.contains(cell) || lane.contains(cell);
    });
  }

  void check_walks() {
    for (const Walk& walk : occasion_.walks) {
      const auto blocked = std::ranges::find_if(walk.tiles, [&](Cell cell) {
        if (!map_.open.box().contains(cell)) return false;
        if (map_.water[cell] && walk.over != Walk::Over::kLand) return false;
        const bool is_way = map_.open[cell] || is_beyond_exit(cell) || is_barred({cell, cell});
        return !is_way || walk.over == Walk::Over::kWater;
      });
      if (blocked == walk.tiles.end()) continue;
      fault(*blocked, fmt::format("{} {}", walk.line.place(),
                                  walk.over == Walk::Over::kWater ? "sails over land"
                                                                  : "walks through a wall"));
    }
  }

  static constexpr int kAskedFor = 4;
  static constexpr int kLongestLane = 15;

  const WalkedMaps& world_;
  const Occasion& occasion_;
  const WalkedMap& map_;
  const Region free_;
  const std::vector<Cell> barred_;
  const Site site_;
  Region reached_;
  std::set<std::string>& problems_;
};

}  // namespace

void check_walking(const WalkedMaps& world, Report& report) {
  std::set<std::string> problems;
  for (const Occasion& occasion : occasions()) Inspection(world, occasion, problems).run();
  for (const std::string& problem : problems) report.problem("{}", problem);
}

void check_maps(const Folders& folders, Report& report) {
  const WalkedMaps world = WalkedMaps::load(folders);
  check_walking(world, report);
  check_story_route(world, report);
  const std::vector<Walked> walked = walked_areas(world);
  check_townspeople(
      map_tables(tarnwick::MapKind::kTown),
      [&](int map, int area, int story) {
        return walked.at(static_cast<std::size_t>(story))
            .contains({tarnwick::MapKind::kTown, map, area});
      },
      report);

  std::set<std::string> area_maps;
  for (const Occasion& occasion : occasions()) {
    if (occasion.kind == tarnwick::MapKind::kField) area_maps.insert(occasion.area_map_file());
  }
  for (const std::string& file : area_maps) require_picture(file, "the area map", folders, report);
}

}  // namespace bake
