// Plays the story on paper. The scripts say where each stage leaves the party, the tables say where
// the next one waits, and a search through every exit must join the two.
#include <set>

#include "bake/checks/maps.h"
#include "bake/jobs.h"
#include "explore/script/rehearsal.h"

namespace bake {
namespace {

using namespace maps;
using tarnwick::MapKind;

constexpr int kLastStage = 96;
constexpr std::array kKinds{MapKind::kTown, MapKind::kDungeon, MapKind::kField};

struct Arrival {
  MapKind kind = MapKind::kTown;
  int entry = 0;
  /// Where the party stands, if not on the entry's start.
  std::optional<Cell> at;

  auto operator<=>(const Arrival&) const = default;
};

/// Whether a search walks over the tiles on which events wait and into the areas where they start.
enum class Events { kCrossed, kShunned };

struct Visit {
  Arrival arrival;
  const Occasion* occasion = nullptr;
  Region reached;
};

/// Where the party stands as each stage begins.
std::map<int, Arrival> stage_beginnings() {
  namespace script = tarnwick::script;
  std::map<int, Arrival> beginnings;
  for (const MapKind kind : kKinds) {
    for (const script::Opening& opening : script::openings(kind)) {
      const script::Rehearsal played = rehearse(opening);
      Arrival after{kind, opening.situation.entry};
      if (opening.party[0]) after.at = cell_of(*opening.party[0]);
      for (const auto& warp : played.all<script::Warp>()) after = {warp.kind, warp.entry};
      for (const auto& raise : played.all<script::Story>())
        beginnings.emplace(raise.progress, after);
    }
  }
  return beginnings;
}

const Occasion* occasion_of(const Arrival& arrival, int story) {
  const tarnwick::MapEntry* entry = map_tables(arrival.kind).find_entry(arrival.entry);
  for (const Occasion& occasion : occasions()) {
    if (occasion.arrivals.contains({entry, story})) return &occasion;
  }
  return nullptr;
}

class Stage {
 public:
  Stage(const WalkedMaps& world, int story, Report& report)
      : world_(world), story_(story), report_(report) {}

  void check(const Arrival& beginning) {
    const std::vector<Visit> visits = explore(beginning, nullptr);
    for (const MapKind kind : kKinds) {
      for (const auto& target : map_tables(kind).talk_targets) check_talk(target, visits);
      for (const auto& event : map_tables(kind).events) {
        if (is_trigger(event) && event.marks_stage(story_)) check_trigger(event, visits, beginning);
        if (!is_trigger(event) && event.marks_stage(story_)) note_arrival(event, visits);
      }
    }
    if (!goes_on_)
      report_.problem("story {}: nothing that can be reached carries the story on", story_);
  }

  /// The areas in which the party walks at this story, as it cannot step past an event without
  /// the event taking it on to another.
  [[nodiscard]] Walked walked(const Arrival& beginning) const {
    Walked areas;
    for (const Visit& visit : explore(beginning, nullptr, Events::kShunned)) {
      areas.emplace(visit.occasion->kind, visit.occasion->map, visit.occasion->area);
    }
    return areas;
  }

 private:
  /// Everywhere that the party can walk, without treading the tiles of `avoided`; with `events`
  /// shunned, also without treading any event's tiles or arriving where one starts by itself.
  std::vector<Visit> explore(const Arrival& beginning, const tarnwick::MapEvent* avoided,
                             Events events = Events::kCrossed) const {
    std::vector<Visit> visits;
    std::vector<Arrival> pending{beginning};
    std::set<Arrival> known{beginning};
    while (!pending.empty()) {
      const Arrival arrival = pending.back();
      pending.pop_back();
      const Occasion* occasion = occasion_of(arrival, story_);
      if (occasion == nullptr) continue;
      const auto starts_by_itself = [](const auto* event) { return !is_trigger(*event); };
      if (events == Events::kShunned && std::ranges::any_of(occasion->events, starts_by_itself))
        continue;
      Region free = world_.free_tiles(*occasion);
      for (const tarnwick::MapEvent* event : occasion->events) {
        if (event == avoided || events == Events::kShunned)
          free.set(box_of(event->tiles).within(free.box()), false);
      }
      const Cell start = cell_of(map_tables(arrival.kind).find_entry(arrival.entry)->start);
      visits.push_back({arrival, occasion, walk_from(arrival.at.value_or(start), free)});
      for (const tarnwick::MapExit* exit : occasion->exits) {
        if (!exit->kind || known.contains({*exit->kind, exit->entry})) continue;
        if (!can_take(*exit, visits.back().reached, world_.maps.at(occasion->name()).open))
          continue;
        pending.push_back(*known.insert({*exit->kind, exit->entry}).first);
      }
    }
    return visits;
  }

  void check_talk(const tarnwick::TalkTarget& target, const std::vector<Visit>& visits) {
    if (!target.carries_story(story_)) return;
    const bool reached = std::ranges::any_of(visits, [&](const Visit& visit) {
      return std::ranges::count(visit.occasion->targets, &target) > 0 &&
             can_use(target, visit.reached);
    });
    require(reached, target, cell_of(target.position));
  }

  void check_trigger(const tarnwick::MapEvent& event, const std::vector<Visit>& visits,
                     const Arrival& beginning) {
    const auto has_event = [&](const Visit& visit) {
      return std::ranges::count(visit.occasion->events, &event) > 0;
    };
    const Cell tile = box_of(event.tiles).centre();
    const auto treads = [&](const Visit& visit) { return has_event(visit) && visit.reached[tile]; };
    require(std::ranges::any_of(visits, treads), event, tile);

    std::set<std::string> problems;
    // What lies behind must be reached over the trigger, or it would prove nothing. The monster
    // that the trigger calls out may stand in the way until it is beaten.
    for (const Visit& visit : visits) {
      if (!treads(visit)) continue;
      Region ways = world_.maps.at(visit.occasion->name()).open;
      for (const tarnwick::MapExit* exit : visit.occasion->exits)
        ways.set(box_of(exit->tiles).within(ways.box()), false);
      const Region over = walk_from(tile, ways);
      for (const Cell cell : world_.barred_tiles(visit.occasion->name(), true)) {
        if (over[cell]) continue;
        problems.insert(fmt::format("{}: {} cannot be reached even over",
                                    visit.occasion->layout->tiles, describe(cell)));
      }
    }
    for (const Visit& visit : explore(beginning, &event)) {
      if (!has_event(visit)) continue;
      const std::string& file = visit.occasion->layout->tiles;
      const std::vector<Cell> beyond = world_.barred_tiles(visit.occasion->name(), true);
      if (beyond.empty()) problems.insert(file + ": gates.tsv does not say what lies behind");
      for (const Cell cell : beyond) {
        const bool is_open = world_.maps.at(visit.occasion->name()).open[cell];
        if (is_open && !visit.reached[cell]) continue;
        problems.insert(
            fmt::format("{}: {} {}", file, describe(cell),
                        is_open ? "can be reached without treading" : "is solid, behind"));
      }
    }
    for (const std::string& problem : problems) {
      report_.problem("{} the trigger of story {} on {}", problem, story_, describe(tile));
    }
  }

  /// Many events wait on entries that only a cut-scene leads to, so none of them is required.
  void note_arrival(const tarnwick::MapEvent& event, const std::vector<Visit>& visits) {
    goes_on_ |= std::ranges::any_of(visits, [&](const Visit& visit) {
      return event.holds({visit.occasion->map, visit.occasion->area, visit.arrival.entry, story_});
    });
  }

  void require(bool reached, const tarnwick::MapRow& row, Cell tile) {
    goes_on_ = true;
    if (reached) return;
    report_.problem("{}: at story {}, no way leads to map {}, {}", row.line.place(), story_,
                    row.map, describe(tile));
  }

  const WalkedMaps& world_;
  int story_;
  Report& report_;
  bool goes_on_ = false;
};

}  // namespace

std::vector<Walked> walked_areas(const WalkedMaps& world) {
  std::vector<Walked> walked(kStoryStages);
  const std::map<int, Arrival> beginnings = stage_beginnings();
  Report silent;  // walking reports nothing
  in_parallel(walked.size(), [&](std::size_t story) {
    const auto beginning = beginnings.find(static_cast<int>(story));
    if (beginning == beginnings.end()) return;
    walked[story] = Stage(world, beginning->first, silent).walked(beginning->second);
  });
  return walked;
}

void check_story_route(const WalkedMaps& world, Report& report) {
  const std::map<int, Arrival> beginnings = stage_beginnings();
  in_parallel(kLastStage, [&](std::size_t index) {
    const int story = static_cast<int>(index) + 1;
    const auto beginning = beginnings.find(story);
    if (beginning == beginnings.end())
      return report.problem("no script raises the story to {}", story);
    report.attempt([&] { Stage(world, story, report).check(beginning->second); });
  });
}

}  // namespace bake
