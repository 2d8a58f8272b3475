// Every chest and hidden item, opened in the real scene.
#include "scripts/dungeon/treasure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/bag.h"
#include "core/keys.h"
#include "drive/player.h"
#include "explore/map_tables.h"
#include "scripts/conversation_numbers.h"

namespace tarnwick {
namespace {

/// How much the party has of what the treasure gives.
int wealth(const Store& store, const Treasure& treasure) {
  if (treasure.kind == Treasure::Kind::kMoney) return store.get(key::gold);
  if (treasure.quest != 0) return store.get(key::quest(treasure.quest));
  return std::max(store.get(key::stock_item(treasure.value)),
                  static_cast<int>(std::ranges::count(bag_items(store), treasure.value)));
}

/// The last day on which the target is there, short of the ending. No event is left by then.
int quiet_day(const TalkTarget& target) {
  int story = 95;
  while (!target.when.story.contains(story)) --story;
  return story;
}

/// Visits each treasure twice and presses OK twice a visit. Answers how many there are.
int open_everything(MapKind kind) {
  const MapTables& tables = map_tables(kind);
  drive::Player player;
  int count = 0;
  for (const TalkTarget& target : tables.talk_targets) {
    if (!conversations::is_treasure(target.conversation)) continue;
    SCOPED_TRACE(target.line.place());
    ++count;
    player.new_game();
    player.store.set(key::story_flg, quiet_day(target));
    for (const Condition::Flag& flag : target.when.flags) {
      player.store.set(Key<int>{flag.key, kAnyValue<int>}, flag.values.first());
    }
    const Treasure& treasure = *find_treasure(target.map, target.conversation, quiet_day(target));
    const int before = wealth(player.store, treasure);
    const auto entry = std::ranges::find_if(tables.entries, [&](const MapEntry& row) {
      return row.map == target.map && target.when.area.contains(row.area);
    });
    // Stepping up to it through any wall, so that the test holds however the map is laid out.
    player.store.set(key::debugmode, true);
    for (int visit = 1; visit <= 2; ++visit) {
      player.enter(kind, entry->numbers.first(), stepped(target.position, Direction::kDown, 2));
      player.step(Direction::kUp);
      for (int press = 1; press <= 2; ++press) {
        player.push("btn_ok.png");
        player.tap_until([&] { return player.can_walk(); });
      }
    }
    EXPECT_EQ(wealth(player.store, treasure) - before,
              treasure.kind == Treasure::Kind::kMoney ? treasure.value : 1);
  }
  return count;
}

TEST(EveryTreasureIsGivenOnce, InTowns) { EXPECT_EQ(open_everything(MapKind::kTown), 120); }
TEST(EveryTreasureIsGivenOnce, InDungeons) { EXPECT_EQ(open_everything(MapKind::kDungeon), 119); }

}  // namespace
}  // namespace tarnwick
