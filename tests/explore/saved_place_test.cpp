// Which places a slot may name: where the party can walk out from, past walls and townspeople, on
// a map that the game saves on or leads back to.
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
constexpr Place kDeveloperMap{99, 9900, {744, 960}};

struct Case {
  const char* what;
  int story;
  Place place;
  std::optional<Place> way_back;
  /// Part of the line for the log; empty for a playable slot.
  const char* fault;
};

TEST(SavedPlace, IsJoinedToAWayOutOnAMapThatSavesOrLeadsBack) {
  const Case cases[] = {
      {"a floor tile walled in", 6, kWalledIn, {}, "walled in on town1_1.tmx"},
      {"a floor tile that the streets reach", 6, kBesideTheEastGate, {}, ""},
      // Far from where its own entry, which lies in a closed yard from story 47 on, starts.
      {"a street, by the yard's entry", 50, {1, 4, {4008, 2400}}, {}, ""},
      {"the yard", 50, {1, 4, {2520, 2832}}, {}, "walled in on town1_6.tmx"},
      // At story 47 an event starts wherever the party arrives, but it only moves the story on.
      {"the yard, at the event that moves the story", 47, {1, 4, {2520, 2832}}, {}, "walled in"},
      // The cut-scene town: its events warp the party away at stories 0 and 96 alone.
      {"the cut-scene town", 50, {2, 100, {1080, 672}}, {}, "walled in on town2_1.tmx"},
      {"the cut-scene town, at its event", 96, {2, 101, {936, 1152}}, {}, ""},
      {"the cut-scene town, after its event", 97, {2, 101, {936, 1152}}, {}, "walled in"},
      // Behind a keeper, whom no step passes, though his counter has no wall.
      {"behind a keeper", 6, {1, 53, {648, 1104}}, {}, "shut in by those who stand still"},
      {"before the keeper", 6, {1, 53, {648, 912}}, {}, ""},
      {"on the keeper", 6, {1, 53, {648, 1056}}, {}, "is where someone stands"},
      // Aboard, on the sea: the ship crosses what the sea's wall layer leaves free.
      {"open water", 50, {425, 1210, {1368, 3744}}, {}, ""},
      {"a lagoon that no water leads to", 50, {425, 1210, {1368, 2304}}, {}, "walled in"},
      {"the prologue's ship after the prologue", 1, {401, 6, {1080, 624}}, {}, "walled in"},
      // Where the wardens stand until story 96 the way down from the north rooms comes out.
      {"the start on a gate", 50, {22, 1111, {600, 2256}}, {}, ""},
      {"the gate beside it", 50, {22, 1111, {552, 2256}}, {}, "is a wall of town22_2_2.tmx"},
      {"the staff roll", 6, {50, 5000, {744, 960}}, {}, "map 50 is no place to save"},
      // The developer map's one exit leads into the room, whose stairs follow the way back.
      {"the developer map", 6, kDeveloperMap, {}, ""},
      {"the developer map, back to itself", 6, kDeveloperMap, kDeveloperMap,
       "is map 99, whose shrine button"},
      {"the developer map, back to a walled-in tile", 6, kDeveloperMap, kWalledIn,
       "the way back out of the shrine room: (1752, 3888) is walled in"},
      {"the room, back to a town", 6, kShrineRoom, kFishHarbor, ""},
      {"the room, back to itself", 6, kShrineRoom, kShrineRoom, "is map 90, whose shrine button"},
      {"the room, back to the developer map", 6, kShrineRoom, kDeveloperMap,
       "is map 99, whose shrine button"},
      {"the room, back to the staff roll", 6, kShrineRoom, Place{50, 5000, {744, 960}},
       "is map 50, whose shrine button"},
      {"the room, back to a walled-in tile", 6, kShrineRoom, kWalledIn,
       "the way back out of the shrine room: (1752, 3888) is walled in"},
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
