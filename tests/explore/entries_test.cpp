// Every entry of every map builds, in each variant that the story gives it, and every exit leads
// to a place that a slot may name.
#include <gmock/gmock.h>

#include <set>

#include "core/keys.h"
#include "core/places.h"
#include "drive/player.h"
#include "explore/map_tables.h"
#include "explore/menu_places.h"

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

/// Writes the place of a saved game into slot 1, as the save does from the live keys.
void save_place(Store& store, int map, int entry, MapPoint leader) {
  store.set(key::in_slot(key::lastmap, 1), map);
  store.set(key::in_slot(key::start_pos, 1), entry);
  store.set(key::in_slot(key::posx, 1), leader.x);
  store.set(key::in_slot(key::posy, 1), leader.y);
}

void save_way_back(Store& store, int map, int entry, MapPoint leader) {
  store.set(key::in_slot(key::gps_lastmap, 1), map);
  store.set(key::in_slot(key::gps_spos, 1), entry);
  store.set(key::in_slot(key::gps_posx, 1), leader.x);
  store.set(key::in_slot(key::gps_posy, 1), leader.y);
}

// Where an exit stands the party, at a story at which the exit is there, it may save, even on a
// gate that is shut behind it; and where the shrine button leaves from, the way back out of the
// room leads. The closed places that slots are refused are at starts that no exit leads to then.
TEST(EveryExit, LeadsToAPlaceToSaveAndAWayBack) {
  constexpr int kRoomEntry = 9000;
  constexpr MapPoint kRoomStart{552, 1008};
  // A way back out of the room for a place that only the room leads from.
  constexpr int kFishHarbor = 3;
  constexpr int kFishHarborEntry = 150;
  constexpr MapPoint kFishHarborStart{888, 1104};
  drive::Player player;
  player.new_game();
  Store& store = player.store;
  const Router& router = player.game().router;
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    for (const MapExit& exit : map_tables(kind).exits) {
      if (!exit.kind) continue;
      const MapEntry* entry = map_tables(*exit.kind).find_entry(exit.entry);
      ASSERT_NE(entry, nullptr) << exit.line.file << ":" << exit.line.number;
      for (int story = 1; story <= kLastStory; ++story) {
        if (!exit.when.story.contains(story)) continue;
        store.set(key::in_slot(key::story_flg, 1), story);
        const auto expect_playable = [&] {
          EXPECT_EQ(router.saved_place_fault(store, 1).value_or(PlaceFault{}).message, "")
              << exit.line.file << ":" << exit.line.number << ", story " << story;
        };
        if (offers_field_menu(entry->map) && entry->map != kGpsRoomMap) {
          save_place(store, entry->map, exit.entry, entry->start);
          save_way_back(store, kFishHarbor, kFishHarborEntry, kFishHarborStart);
          expect_playable();
        }
        if (keeps_way_back(entry->map)) {
          save_place(store, kGpsRoomMap, kRoomEntry, kRoomStart);
          save_way_back(store, entry->map, exit.entry, entry->start);
          expect_playable();
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
