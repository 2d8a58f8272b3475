#include "explore/map_tables.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "explore/arrival.h"

namespace tarnwick {
namespace {

const MapTables& towns() { return map_tables(MapKind::kTown); }

TEST(TownTables, TheLeaderFacesWhatStoryFlagsAndReachAllow) {
  Store store;
  store.set(key::chest(4, 5), 1);
  const struct {
    int map, area, story;
    MapPoint leader;
    int frame_code;
    int conversation;
  } cases[] = {
      {14, 1, 64, {1272, 1008}, frame::kUp, 101},   // Across a counter, on the story's day
      {14, 1, 65, {1272, 1008}, frame::kUp, 4},     // and after it.
      {14, 1, 65, {1272, 1008}, 0, 0},              // Just arrived.
      {14, 1, 65, {2184, 912}, frame::kUp, 16},     // The later of two rows.
      {3, 41, 9, {456, 960}, frame::kRight, 2},     // From two tiles to the side.
      {21, 1, 92, {696, 1344}, frame::kDown, 517},  // Stood on.
      {4, 1, 18, {648, 1008}, frame::kUp, 0},       // An emptied chest,
      {4, 1, 18, {696, 1008}, frame::kUp, 206},     // and the full one beside it.
      {23, 2, 95, {696, 1248}, frame::kUp, 0},      // Locked by a flag.
      {1, 2, 47, {696, 960}, frame::kUp, 0},        // The mayor has moved.
  };
  for (const auto& each : cases) {
    const Situation now{each.map, each.area, 0, each.story, &store};
    const TalkTarget* target = towns().find_target(now, each.leader, each.frame_code);
    EXPECT_EQ(target ? target->conversation : 0, each.conversation) << "map " << each.map;
  }
}

TEST(TownTables, ExitsOpenAndCloseWithTheStory) {
  const struct {
    int map, story;
    MapPoint leader;
    int entry;
  } cases[] = {
      {1, 46, {2520, 2880}, 40},   {1, 47, {2520, 2880}, -1}, {1, 47, {2616, 2736}, 46},
      {1, 14, {408, 2256}, -1},    {1, 15, {408, 2256}, 44},  {19, 84, {1320, 768}, -1},
      {19, 86, {1320, 768}, 1216}, {1, 0, {3000, 1104}, 51},
  };
  for (const auto& each : cases) {
    const MapExit* exit = towns().find_exit({each.map, 1, 0, each.story}, each.leader);
    EXPECT_EQ(exit ? exit->entry : -1, each.entry) << "story " << each.story;
  }
}

TEST(DungeonTables, ASavedGamesLayoutGoesByTheFlagsOfItsSlot) {
  // Area 6 of map 123 has a layout for each state of its flag.
  Store store;
  store.set(key::mapflg(123), 2);
  store.set(key::in_slot(key::mapflg(123), 2), 1);
  const MapTables& dungeons = map_tables(MapKind::kDungeon);
  for (const auto& [slot, tiles] : {std::pair{0, "dungeon23_6_2.tmx"}, {2, "dungeon23_6_1.tmx"}}) {
    const Situation now{.map = 123, .area = 6, .entry = 2310, .store = &store, .slot = slot};
    const MapLayout* layout = dungeons.find_layout(now);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->tiles, tiles) << "slot " << slot;
  }
}

TEST(Arrival, ASaveComesBeforeARoomAndLeavesItsFlag) {
  Store store;
  store.set(key::start_pos, 150);
  store.set(key::data_load, true);
  store.set(key::posx, 936);
  store.set(key::gps_load, true);
  store.set(key::gps_spos, 200);
  store.set(key::gps_posx, 2424);

  const Arrival loaded = take_arrival(store, MapKind::kTown);
  EXPECT_EQ(loaded.situation.map, 3);
  EXPECT_EQ(loaded.position.x, 936);
  const Arrival returned = take_arrival(store, MapKind::kTown);
  EXPECT_EQ(returned.situation.entry, 200);
  EXPECT_EQ(returned.position.x, 2424);
  EXPECT_EQ(take_arrival(store, MapKind::kTown).position, (MapPoint{888, 1104}));
}

TEST(Arrival, ATownsBattleDoesNotLeadTheNextDungeonAstray) {
  Store store;
  store.set(key::battle_flg, 1);
  store.set(key::bposx, 2616);
  store.set(key::start_pos, 200);
  EXPECT_EQ(take_arrival(store, MapKind::kTown).position.x, 2376);
  EXPECT_NE(take_arrival(store, MapKind::kDungeon).position.x, 2616);
}

TEST(Arrival, AnUnknownEntryIsAnErrorAndChangesNothing) {
  // A town's gap; the spare cave's numbers that have no start; past the last dungeon; past the
  // last area of the field.
  for (const auto& [kind, entry] : {std::pair{MapKind::kTown, 11},
                                    {MapKind::kDungeon, 50},
                                    {MapKind::kDungeon, 4600},
                                    {MapKind::kField, 2000}}) {
    SCOPED_TRACE(entry);
    Store store;
    store.set(key::start_pos, entry);
    store.set(key::data_load, true);
    EXPECT_THROW(std::ignore = take_arrival(store, kind), base::DataError);
    EXPECT_TRUE(store.get(key::data_load));
  }
}

}  // namespace
}  // namespace tarnwick
