/*
 * Compares what the maps draw, what opens it, what it holds and how many chests are saved.
 * check_chests tests the treasure table against all three kinds of map together, then the chests
 * of each kind against its talk targets and against the saved counts. Rows hold only under
 * conditions, so places and treasure are compared story by story: the story values at which
 * something is lacking are collected, and reported if there are any.
 */
#include "bake/checks/chests.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/table.h"
#include "core/items.h"
#include "core/keys.h"
#include "scripts/conversation_numbers.h"

namespace bake {
namespace {

using namespace tarnwick;

/// The story values of `stories` that `keep` keeps, from 0 to the last.
template <typename Keep>
std::vector<int> stories_where(const NumberSet& stories, Keep keep) {
  // Counting up to kLastStory turns a set with an open end into a finite list. It comes out
  // ascending, as story_set needs it.
  std::vector<int> kept;
  for (int story = 0; story <= key::kLastStory; ++story) {
    if (stories.contains(story) && keep(story)) kept.push_back(story);
  }
  return kept;
}

/// Ascending story values as the tables write a set: "0-6,11-14", or "47+" up to the last.
std::string story_set(const std::vector<int>& stories) {
  // Needs ascending values without repeats. From 3, 4, 5, 9 the first pass finds the run 3 to 5
  // and writes "3-5", and the second adds ",9". An empty list gives an empty text.
  std::string text;
  for (size_t first = 0; first < stories.size();) {
    size_t last = first;
    while (last + 1 < stories.size() && stories[last + 1] == stories[last] + 1) ++last;
    if (!text.empty()) text += ',';
    // This test comes first, so the last story standing by itself is written as a plain number,
    // without a plus.
    if (first == last) {
      text += std::to_string(stories[first]);
    } else if (stories[last] == key::kLastStory) {
      text += fmt::format("{}+", stories[first]);
    } else {
      text += fmt::format("{}-{}", stories[first], stories[last]);
    }
    first = last + 1;
  }
  return text;
}

/// Whether two rows of a map can hold in one game at some story: in one area, after one entry,
/// with flags that agree. Their stories are left to the caller.
bool can_meet(const MapRow& one, const MapRow& other) {
  const Condition& a = one.when;
  const Condition& b = other.when;
  if (one.map != other.map || !a.area.overlaps(b.area) || !a.entry.overlaps(b.entry)) return false;
  // Flags clash only when both rows name the same key and share no value for it. If one row wants
  // 0 and the other 1, they cannot meet, but a row that does not name the key can meet either.
  return std::ranges::none_of(a.flags, [&](const Condition::Flag& mine) {
    return std::ranges::any_of(b.flags, [&](const Condition::Flag& theirs) {
      return mine.key == theirs.key && !mine.values.overlaps(theirs.values);
    });
  });
}

/// A spare dungeon keeps a chest that it does not show left of its map, at 0 0, where no tile is.
bool is_off_map(MapPoint point) { return point.x < kTileSize / 2 || point.y < 0; }

// Gives the number of saved chests by map. check_chest_numbers takes a map that is not in it as
// having 0.
SavedChests saved_chests() {
  SavedChests counts;
  for (const base::Row& row : base::Table("core/saved_chests.tsv"))
    counts[row.integer("map")] = row.integer("chests");
  return counts;
}

}  // namespace

void check_chest_numbers(const MapTables& tables, const SavedChests& saved, Report& report) {
  // With a count of 3, the numbers 1 to 3 pass, while 0 and 4 are reported. With a count of 0 no
  // number passes, and the message names the map alone.
  const auto require_saved = [&](int map, int number, const base::Line& line) {
    const auto found = saved.find(map);
    const int count = found == saved.end() ? 0 : found->second;
    if (number >= 1 && number <= count) return;
    if (count == 0) {
      return report.problem("{}: core/saved_chests.tsv saves no chest of map {}", line.place(),
                            map);
    }
    report.problem("{}: chest {} of map {} is not saved: core/saved_chests.tsv saves 1 to {}",
                   line.place(), number, map, count);
  };
  // What opens a chest, a sparkle or a hidden item marks it; a chest that nothing opens, such as
  // the one that a spare dungeon keeps off its map, is never marked.
  std::set<std::pair<int, int>> opened;
  // Notes each map and number in opened besides checking it, so both calls must come before the
  // loop over the chests, which reads those notes.
  const auto require_opened_saved = [&](const auto& rows) {
    for (const auto& row : rows) {
      const auto number = conversations::treasure_number(row.conversation);
      if (!number) continue;
      opened.emplace(row.map, *number);
      require_saved(row.map, *number, row.line);
    }
  };
  require_opened_saved(tables.talk_targets);
  require_opened_saved(tables.events);
  // The number of an opened chest was already checked at the row that opens it. Checking it here
  // as well makes the report name the chest's own row too.
  for (const MapChest& chest : tables.chests) {
    if (opened.contains({chest.map, chest.number}))
      require_saved(chest.map, chest.number, chest.line);
  }
}

void check_chest_places(const MapTables& tables, Report& report) {
  // can_meet leaves the stories out, so each use of this has to compare them itself. A
  // conversation that opens no chest has no number and so matches no chest.
  const auto opens = [](const TalkTarget& target, const MapChest& chest) {
    return conversations::chest_number(target.conversation) == chest.number &&
           can_meet(target, chest);
  };
  for (const TalkTarget& target : tables.talk_targets) {
    if (!conversations::chest_number(target.conversation)) continue;
    const int number = *conversations::chest_number(target.conversation);
    // A target for stories 0 to 10 whose only chest is drawn from 0 to 6 leaves 7 to 10 bare.
    // Several chests may cover the range between them, as each story needs just one.
    const std::vector<int> bare = stories_where(target.when.story, [&](int story) {
      return std::ranges::none_of(tables.chests, [&](const MapChest& chest) {
        return opens(target, chest) && chest.when.story.contains(story);
      });
    });
    if (!bare.empty()) {
      report.problem("{}: chests.tsv draws no chest {} for it at story {}", target.line.place(),
                     number, story_set(bare));
    }
  }
  for (const MapChest& chest : tables.chests) {
    if (is_off_map(chest.position)) continue;
    // The same test from the other side: the stories at which the chest is drawn but no target
    // opens it.
    const std::vector<int> shut = stories_where(chest.when.story, [&](int story) {
      return std::ranges::none_of(tables.talk_targets, [&](const TalkTarget& target) {
        return opens(target, chest) && target.when.story.contains(story);
      });
    });
    if (!shut.empty()) {
      report.problem("{}: nothing opens chest {} at story {}", chest.line.place(), chest.number,
                     story_set(shut));
    }
    // OK reaches a chest where its talk target lies, and the chest that opens is the one drawn
    // under that number, wherever it stands.
    for (const TalkTarget& target : tables.talk_targets) {
      if (!opens(target, chest) || target.position == chest.position) continue;
      const std::vector<int> apart = stories_where(
          chest.when.story, [&](int story) { return target.when.story.contains(story); });
      // A target elsewhere matters only if it shares a story with the chest. A chest may thus move
      // as the story goes on, with a target of its own at each place.
      if (apart.empty()) continue;
      report.problem("{}: chest {} stands at {} {}, but {} opens it at {} {} at story {}",
                     chest.line.place(), chest.number, chest.position.x, chest.position.y,
                     target.line.place(), target.position.x, target.position.y, story_set(apart));
    }
  }
}

void check_treasure(std::span<const MapTables* const> maps, std::span<const Treasure> treasures,
                    Report& report) {
  // Rows are told apart by address, so the pointers from find_treasure must lead into the same
  // span that the last loop goes through.
  std::set<const Treasure*> found;
  // By map and conversation, the stories at which something opens it.
  std::map<std::pair<int, int>, std::set<int>> opened;
  const auto require_treasure = [&](const MapRow& row, int conversation) {
    if (!conversations::is_treasure(conversation)) return;
    std::vector<int> empty;
    // The filter keeps everything; the call serves only to list the row's stories up to the last.
    for (const int story : stories_where(row.when.story, [](int) { return true; })) {
      opened[{row.map, conversation}].insert(story);
      const Treasure* treasure = find_treasure(treasures, row.map, conversation, story);
      if (!treasure) empty.push_back(story);
      // This may put a null pointer into the set, which does no harm, as only addresses of real
      // rows are looked up.
      found.insert(treasure);
    }
    if (!empty.empty()) {
      report.problem("{}: treasure.tsv has nothing for it at story {}", row.line.place(),
                     story_set(empty));
    }
  };
  for (const MapTables* tables : maps) {
    for (const TalkTarget& target : tables->talk_targets) {
      require_treasure(target, target.conversation);
    }
    for (const MapEvent& event : tables->events) require_treasure(event, event.conversation);
  }
  for (const Treasure& treasure : treasures) {
    const auto opening = opened.find({treasure.map, treasure.conversation});
    if (opening == opened.end()) {
      report.problem("{}: nothing on map {} opens conversation {}", treasure.line.place(),
                     treasure.map, treasure.conversation);
    } else if (!found.contains(&treasure)) {
      // The row never answered, and the overlap of stories tells why. If the conversation is
      // opened at 3 to 5, a row for story 4 is hidden by one before it, while a row for story 10
      // is not asked for at all.
      const std::set<int>& at = opening->second;
      const bool meets =
          std::ranges::any_of(at, [&](int story) { return treasure.story.contains(story); });
      if (meets) {
        report.problem(
            "{}: rows above it answer at every story at which map {} opens conversation {}",
            treasure.line.place(), treasure.map, treasure.conversation);
      } else {
        report.problem("{}: map {} opens conversation {} only at story {}", treasure.line.place(),
                       treasure.map, treasure.conversation, story_set({at.begin(), at.end()}));
      }
    }
    // For money and the end of a quest the value is not looked up among the items.
    const bool is_item =
        treasure.kind != Treasure::Kind::kMoney && treasure.kind != Treasure::Kind::kQuestEnd;
    // An empty Japanese name is taken as the sign that the number belongs to no item.
    if (is_item && find_item(treasure.value).name.japanese.empty()) {
      report.problem("{}: there is no item {}", treasure.line.place(), treasure.value);
    }
  }
}

void check_chests(Report& report) {
  const std::array maps{&map_tables(MapKind::kTown), &map_tables(MapKind::kDungeon),
                        &map_tables(MapKind::kField)};
  // All kinds of map go in together, since a treasure row counts as unused only if none of them
  // opens it. The two checks below need just one kind at a time.
  check_treasure(maps, treasures(), report);
  const SavedChests saved = saved_chests();
  for (const MapTables* tables : maps) {
    check_chest_places(*tables, report);
    check_chest_numbers(*tables, saved, report);
  }
}

}  // namespace bake
