// Every entry of every map builds, in each variant that the story gives it.
#include <gtest/gtest.h>

#include <set>

#include "core/keys.h"
#include "drive/player.h"
#include "explore/map_tables.h"

namespace tarnwick {
namespace {

constexpr int kLastStory = 97;

void build_every_entry(MapKind kind, size_t rows) {
  const MapTables& tables = map_tables(kind);
  ASSERT_EQ(tables.entries.size(), rows);
  drive::Player player;
  player.new_game();
  for (const MapEntry& entry : tables.entries) {
    std::set<std::tuple<const MapLayout*, size_t, size_t>> variants;
    for (int story = 0; story <= kLastStory; ++story) {
      const Situation now{entry.map, entry.area, entry.numbers.first(), story};
      const auto [_, is_new] =
          variants.emplace(tables.find_layout(now), rows_for(tables.people, now).size(),
                           rows_for(tables.actors, now).size());
      if (!is_new) continue;
      player.store.set(key::story_flg, story);
      player.enter(kind, now.entry);
      player.tick();
      EXPECT_EQ(player.store.get(key::lastmap), entry.map);
      EXPECT_EQ(player.store.get(key::kai), entry.area);
      EXPECT_EQ(player.leader(), entry.start);
    }
  }
}

TEST(EveryEntryBuilds, InTowns) { build_every_entry(MapKind::kTown, 375); }
TEST(EveryEntryBuilds, InDungeons) { build_every_entry(MapKind::kDungeon, 661); }
TEST(EveryEntryBuilds, OnTheField) { build_every_entry(MapKind::kField, 106); }

}  // namespace
}  // namespace tarnwick
