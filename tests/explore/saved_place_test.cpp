// Which places a slot may name: where the party can walk out from, on a map that the game saves
// on or leads back to.
#include <gmock/gmock.h>

#include <optional>

#include "core/keys.h"
#include "core/save_slots.h"
#include "drive/player.h"

namespace tarnwick {
namespace {

/// A map, the entry by which the party came, and the leader's tile.
struct Place {
  int map;
  int entry;
  MapPoint leader;
};

constexpr Place kShrineRoom{90, 9000, {552, 1008}};
constexpr Place kFishHarbor{3, 150, {888, 1104}};
/// Town 1's first area, at story 6: a floor tile that walls close in on every side, and one a
/// step from the east gate's start.
constexpr Place kWalledIn{1, 1, {1752, 3888}};
constexpr Place kBesideTheEastGate{1, 1, {4008, 2400}};

struct Case {
  const char* what;
  int story;
  Place place;
  std::optional<Place> way_back;
  /// Part of the line for the log; empty for a playable slot.
  const char* fault;
};

TEST(SavedPlace, IsJoinedToAnEntryOnAMapThatSavesOrLeadsBack) {
  const Case cases[] = {
      {"a floor tile walled in", 6, kWalledIn, {}, "walled in on town1_1.tmx"},
      {"a floor tile that the streets reach", 6, kBesideTheEastGate, {}, ""},
      // Aboard, on the sea: the ship crosses what the sea's wall layer leaves free.
      {"open water", 50, {425, 1210, {1368, 3744}}, {}, ""},
      {"a lagoon that no water leads to", 50, {425, 1210, {1368, 2304}}, {}, "walled in"},
      // Where the wardens stand until story 96 the way down from the north rooms comes out.
      {"the start on a gate", 50, {22, 1111, {600, 2256}}, {}, ""},
      {"the gate beside it", 50, {22, 1111, {552, 2256}}, {}, "is a wall of town22_2_2.tmx"},
      {"the staff roll", 6, {50, 5000, {744, 960}}, {}, "map 50 is no place to save"},
      {"the developer map", 6, {99, 9900, {744, 960}}, {}, ""},
      {"the room, back to a town", 6, kShrineRoom, kFishHarbor, ""},
      {"the room, back to itself", 6, kShrineRoom, kShrineRoom, "is map 90, whose shrine button"},
      {"the room, back to the developer map", 6, kShrineRoom, Place{99, 9900, {744, 960}},
       "is map 99, whose shrine button"},
      {"the room, back to the staff roll", 6, kShrineRoom, Place{50, 5000, {744, 960}},
       "is map 50, whose shrine button"},
      {"the room, back to a walled-in tile", 6, kShrineRoom, kWalledIn,
       "the way back out of map 90: (1752, 3888) is walled in"},
  };
  drive::Player player;
  Store& store = player.store;
  for (const Case& slot : cases) {
    player.new_game();
    const auto write = [&](const Place& place, const Place& way_back) {
      store.set(key::story_flg, slot.story);
      store.set(key::lastmap, place.map);
      store.set(key::start_pos, place.entry);
      store.set(key::posx, place.leader.x);
      store.set(key::posy, place.leader.y);
      store.set(key::gps_lastmap, way_back.map);
      store.set(key::gps_spos, way_back.entry);
      store.set(key::gps_posx, way_back.leader.x);
      store.set(key::gps_posy, way_back.leader.y);
    };
    write(slot.place, slot.way_back.value_or(kFishHarbor));
    ASSERT_TRUE(save_to_slot(store, 1, {}));
    // The game goes on elsewhere: the check reads the slot's copies alone.
    const bool playable = *slot.fault == '\0';
    write(playable ? kWalledIn : kFishHarbor, playable ? kShrineRoom : kFishHarbor);

    const SlotCheck check = check_slot(store, 1, player.game().router);
    EXPECT_EQ(check.state, playable ? SlotState::kPlayable : SlotState::kDamaged) << slot.what;
    EXPECT_THAT(check.fault, testing::HasSubstr(slot.fault)) << slot.what;
  }
}

}  // namespace
}  // namespace tarnwick
