#include "bake/checks/exploration.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "bake/checks/assets.h"
#include "bake/maps/occasion.h"
#include "core/human.h"
#include "core/places.h"
#include "core/sounds.h"
#include "explore/script/rehearsal.h"
#include "scripts/conversation_numbers.h"
#include "scripts/library.h"

namespace bake {
namespace {

using namespace tarnwick;

/// File names, each with the first place that asks for it.
using Wanted = std::map<std::string, std::string>;

/// Where a conversation's words are written, and which of its line sets the place chooses.
struct Lines {
  Script script;
  Whereabouts where;
};

/// None for a conversation whose words are not in the dialogue files: treasure, facilities.
std::optional<Lines> dialogue_lines(const script::Opening& opening) {
  const Situation& now = opening.situation;
  const int conversation = opening.conversation;
  if (conversation >= conversations::kHealingCrystal || now.map == kDeveloperMap)
    return std::nullopt;
  switch (map_kind(now.map)) {
    case MapKind::kDungeon:
      return Lines{Script::kDungeon, {}};
    case MapKind::kField:
      return Lines{Script::kField, {.sub_map = now.area}};
    case MapKind::kTown:
      break;
  }
  if (conversation >= conversations::kFirstStory) return Lines{Script::kTown, {}};
  return Lines{Script::kPeople, {.sub_map = now.area, .story = now.story}};
}

/// The last step written for the conversation there, or 0.
int last_written(const script::Opening& opening, const Lines& lines) {
  const Conversation* found =
      screenplay(lines.script, opening.situation.map).find(opening.conversation, lines.where);
  return found && !found->steps.empty() ? found->steps.back().number : 0;
}

/// Whether the row is there, whatever entry or flags it asks for: each holds on some arrival.
bool may_hold(const MapRow& row, int map, int area, int story) {
  return row.map == map && row.when.area.contains(area) && row.when.story.contains(story);
}

/// Whether the party could face somebody on that tile. A hidden person counts, as he is there for
/// a script to show him; and so does a figure of the scripts, but not a picture.
bool someone_stands(const MapTables& towns, const TalkTarget& target, int area, int story) {
  const auto on_tile = [&](const MapRow& row, MapPoint feet) {
    return feet == target.position && may_hold(row, target.map, area, story);
  };
  return std::ranges::any_of(towns.people,
                             [&](const MapPerson& row) { return on_tile(row, row.position); }) ||
         std::ranges::any_of(towns.actors, [&](const MapActor& row) {
           return row.actor.is_character() && !row.actor.on_screen &&
                  on_tile(row, row.actor.position);
         });
}

/// A story at which the area is in play but nobody stands on the target of a line; with the row of
/// its person if he is in the area then.
struct Absence {
  int story = 0;
  const MapPerson* person = nullptr;
};

/// The area is in play where the party walks in it, and where the person of the line stands in it:
/// the search for the party's ways follows no conversation that moves it, so his row is the
/// surer sign there.
std::optional<Absence> first_absence(const MapTables& towns, const TalkTarget& target, int area,
                                     const WalksIn& walks_in) {
  for (int story = 0; story < maps::kStoryStages; ++story) {
    if (!target.when.story.contains(story)) continue;
    const auto him = std::ranges::find_if(towns.people, [&](const MapPerson& row) {
      return row.number == target.conversation && may_hold(row, target.map, area, story);
    });
    const bool is_present = him != towns.people.end();
    if (!is_present && !walks_in(target.map, area, story)) continue;
    if (!someone_stands(towns, target, area, story))
      return Absence{story, is_present ? &*him : nullptr};
  }
  return std::nullopt;
}

/// Whether anybody of the town, in any area at any story, has the number of the line.
bool is_sign(const MapTables& towns, const TalkTarget& target) {
  return std::ranges::none_of(towns.people, [&](const MapPerson& row) {
    return row.map == target.map && row.number == target.conversation;
  });
}

class ExplorationCheck {
 public:
  explicit ExplorationCheck(Report& report) : report_(report) {}

  void check_kind(MapKind kind) {
    const MapTables& tables = map_tables(kind);
    for (const MapExit& exit : tables.exits) {
      if (exit.kind) require_entry(*exit.kind, exit.entry, exit.line);
      if (!exit.sound.empty()) sounds_.emplace(exit.sound, exit.line.place());
    }
    for (const MapActor& row : tables.actors) want_actor(row.actor, row.line);
    for (const TalkTarget& target : tables.talk_targets) {
      if (target.conversation >= conversations::kFirstCouponNumber &&
          target.conversation <= conversations::kLastCouponNumber) {
        report_.problem("{}: coupons are not handed out, the menu lists them all",
                        target.line.place());
      }
    }
    for (const MapPerson& person : tables.people) want_person(person);
    for (const script::Opening& opening : script::openings(kind)) check_conversation(opening);
  }

  void check_files(const Folders& folders) {
    for (const char* name : {"mes_window.png", "mes_window2.png", "name_window.png", "tap.png",
                             "se_start.png", "se_start_pushed.png", "hanasu.png", "bikuri.png",
                             "area1.jpg", "takara1.png", "takara2.png"}) {
      pictures_.emplace(name, "the map scene");
    }
    // An opened chest takes the place of the closed one.
    sequences_.emplace_back(std::vector<std::string>{"takara1.png", "takara2.png"}, "the chests");
    for (const auto name : {sound::kFanfare, sound::kNight, sound::kRoar, sound::kHealing}) {
      sounds_.emplace(name, "the map scene");
    }
    for (const auto& [name, asker] : pictures_) require_picture(name, asker, folders, report_);
    for (const auto& [names, asker] : sequences_) require_one_size(names, asker, folders, report_);
    for (const auto& [name, asker] : sounds_) require_sound(name, asker, folders, report_);
  }

 private:
  void require_entry(MapKind kind, int entry, const base::Line& line) {
    if (map_tables(kind).find_entry(entry)) return;
    report_.problem("{}: {}entries.tsv has no entry {}", line.place(), data_folder(kind), entry);
  }

  void check_conversation(const script::Opening& opening) {
    const script::Rehearsal run = script::rehearse(opening);
    for (const std::string& problem : run.problems) report_.problem("{}", problem);
    for (const auto& warp : run.all<script::Warp>()) {
      require_entry(warp.kind, warp.entry, opening.line);
    }
    for (const auto& sound : run.all<script::Sound>()) {
      sounds_.emplace(sound.file, opening.line.place());
    }
    want_pictures(run, opening);
    const std::optional<Lines> lines = dialogue_lines(opening);
    if (!lines) return;
    check_lines(run, opening, *lines, opening.line.place());
    const std::set<int> stories =
        lines->script == Script::kPeople
            ? other_line_sets(opening.stories, screenplay(Script::kPeople, opening.situation.map),
                              opening.conversation, opening.situation.area)
            : std::set<int>{};
    for (const int story : stories) {
      script::Opening later = opening;
      later.situation.story = story;
      Lines there = *lines;
      there.where.story = story;
      check_lines(script::rehearse(later), later, there,
                  fmt::format("{}: at story {}", opening.line.place(), story));
    }
  }

  void check_lines(const script::Rehearsal& run, const script::Opening& opening, const Lines& lines,
                   std::string_view place) {
    const Screenplay& play = screenplay(lines.script, opening.situation.map);
    check_pages(
        run, opening.last_page,
        [&](int step) { return play.page(opening.conversation, step, lines.where); },
        last_written(opening, lines), place, report_);
  }

  void want_pictures(const script::Rehearsal& run, const script::Opening& opening) {
    const Situation& now = opening.situation;
    std::map<int, Actor> actors;
    for (const MapActor* row : rows_for(map_tables(map_kind(now.map)).actors, now)) {
      actors[row->actor.number] = row->actor;
    }
    for (const auto& create : run.all<script::Create>()) {
      want_actor(actors[create.actor.number] = create.actor, opening.line);
    }
    for (const auto& face : run.all<script::Face>()) {
      if (face.who.kind != script::Figure::Kind::kActor) continue;
      Actor turned = actors[face.who.number];
      turned.facing = face.way;
      if (!turned.is_character()) {
        report_.problem("{}: {} is a picture and cannot turn", opening.line.place(), turned.look);
      }
      want_actor(turned, opening.line);
    }
    // The numbered pictures that one figure shows in turn are the frames of one animation.
    std::map<std::pair<script::Figure, std::string>, std::vector<std::string>> turns;
    for (const auto& create : run.all<script::Create>()) {
      if (create.actor.is_character() || create.actor.frames > 0) continue;
      const script::Figure who{script::Figure::Kind::kActor, create.actor.number};
      turns[{who, unnumbered(create.actor.look)}].push_back(create.actor.look);
    }
    for (const auto& picture : run.all<script::Picture>()) {
      pictures_.emplace(picture.file, opening.line.place());
      turns[{picture.who, unnumbered(picture.file)}].push_back(picture.file);
    }
    for (const auto& [key, names] : turns) {
      if (names.size() > 1) sequences_.emplace_back(names, opening.line.place());
    }
    for (const auto& cycle : run.all<script::Cycle>()) {
      want_frames(cycle.pattern, 1, cycle.frames, opening.line);
    }
  }

  /// The name with its numbers left out: "sr_.png" for "sr2_13.png".
  static std::string unnumbered(std::string name) {
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return name;
  }

  void want_actor(const Actor& actor, const base::Line& line) {
    if (actor.is_character()) {
      want_frames(actor.look + "_{}.png", frame::first(actor.facing), frame::kPerFacing, line);
    } else {
      want_frames(actor.look, 1, std::max(actor.frames, 1), line);
    }
  }

  void want_person(const MapPerson& person) {
    for (const engine::Frame& frame :
         human_frames(person.character, person.layout, person.facing)) {
      pictures_.emplace(frame.picture, person.line.place());
    }
  }

  /// Frames that follow each other, so they also share a size.
  void want_frames(std::string_view pattern, int first, int count, const base::Line& line) {
    std::vector<std::string> frames;
    for (int number = first; number < first + count; ++number) {
      frames.push_back(script::cycle_picture(pattern, number));
      pictures_.emplace(frames.back(), line.place());
    }
    if (frames.size() > 1) sequences_.emplace_back(std::move(frames), line.place());
  }

  Report& report_;
  Wanted pictures_;
  Wanted sounds_;
  /// Pictures that should share one size, with the place that shows them in turn.
  std::vector<std::pair<std::vector<std::string>, std::string>> sequences_;
};

}  // namespace

std::set<int> other_line_sets(const base::NumberSet& stories, const Screenplay& play, int person,
                              int sub_map) {
  std::set<int> turns;
  for (const base::NumberSet::Range& range : stories.ranges()) turns.insert(range.first);
  for (const Conversation& each : play.conversations()) {
    if (each.number != person || (each.sub_map && each.sub_map != sub_map)) continue;
    turns.insert(each.first_story);
    if (each.last_story < std::numeric_limits<int>::max()) turns.insert(each.last_story + 1);
  }
  std::erase_if(turns, [&](int story) {
    return story == stories.first() || story < 0 || !stories.contains(story);
  });
  return turns;
}

void check_townspeople(const MapTables& towns, const WalksIn& walks_in, Report& report) {
  for (const TalkTarget& target : towns.talk_targets) {
    const bool is_faced = target.kind && *target.kind != TargetKind::kItem;
    if (!is_faced || target.conversation < 1 || target.conversation >= conversations::kFirstStory ||
        is_sign(towns, target))
      continue;
    std::set<int> areas;
    for (const MapEntry& entry : towns.entries) {
      if (entry.map == target.map && target.when.area.contains(entry.area))
        areas.insert(entry.area);
    }
    for (const int area : areas) {
      const std::optional<Absence> absence = first_absence(towns, target, area, walks_in);
      if (!absence) continue;
      if (const MapPerson* him = absence->person) {
        report.problem(
            "{}: at story {} nobody stands there to be spoken to; person {} is at {}, {} ({})",
            target.line.place(), absence->story, him->number, him->position.x, him->position.y,
            him->line.place());
      } else {
        report.problem(
            "{}: at story {} the party walks in area {} but nobody stands there to be spoken to, "
            "and people.tsv has no person {} there",
            target.line.place(), absence->story, area, target.conversation);
      }
      break;
    }
  }
}

void check_pages(const script::Rehearsal& run, int last_page, const PageLookup& page,
                 int last_written, std::string_view place, Report& report) {
  const auto says_something = [&](int step) {
    const Page shown = page(step);
    return shown != Page{} && !shown.is_break();
  };
  for (const int step : run.pages_read) {
    if (says_something(step)) continue;
    return report.problem("{}: page {} shows an empty window", place, step);
  }
  if (run.pages.empty()) return;
  for (int step = std::max(*run.pages.rbegin(), last_page) + 1; step <= last_written; ++step) {
    if (says_something(step)) return report.problem("{}: page {} is never reached", place, step);
  }
}

void check_exploration(const Folders& folders, Report& report) {
  ExplorationCheck check(report);
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    check.check_kind(kind);
  }
  check.check_files(folders);
}

}  // namespace bake
