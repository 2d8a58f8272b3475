// What the scenario language cannot reach: the scene's hooks, the followers and the camera.
#include <gmock/gmock.h>

#include "app/touch_spots.h"
#include "core/keys.h"
#include "core/party.h"
#include "drive/player.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "explore/town/coupon_giver.h"
#include "explore/walker.h"
#include "menu/map_layer.h"

namespace tarnwick {
namespace {

constexpr int kHarborSquare = 150;
constexpr int kHarborInn = 185;

// Holds the player as a member, so that hooks can be called on the map directly through `call`,
// even at moments when a button might not be offered.
class MapSceneTest : public testing::Test {
 protected:
  MapSceneTest() {
    player.new_game();
    player.store.set(key::story_flg, 7);
  }

  void call(void (MapHooks::*hook)()) { player.game().map.call(hook); }

  /// A full party that walks through walls, wherever the maps have put them.
  void gather_four() {
    using enum Character;
    // The order of the list is the marching order: pc1_ leads in the tests below and pc4_ comes
    // last.
    change_party(player.store, kMaxPartySize, {kPino, kRavin, kDichem, kMilon});
    player.store.set(key::debugmode, true);
  }

  /// The sprite of the character who is shown with those pictures.
  Walker& walker(std::string_view character) {
    // Pass the prefix with its underscore: "pc2" alone would also match a picture such as
    // pc20_1.png. If several sprites match, the last one shown is returned; if none does, the test
    // fails by exception.
    Walker* found = nullptr;
    engine::for_each_shown<Walker>(player.scene(), [&](Walker& each) {
      if (each.picture().starts_with(character)) found = &each;
    });
    if (!found) throw drive::Failure("no such walker");
    return *found;
  }

  drive::Player player;
};

TEST_F(MapSceneTest, FollowersRetraceTheLeadersPathAndTheCameraKeepsHimInTheMiddle) {
  gather_four();
  player.enter(MapKind::kTown, kHarborSquare, MapPoint{1464, 1920});
  // A tile is 48 wide and y grows upwards. Three steps right lead from 1464 to 1608, and one up
  // from 1920 to 1968. The second member is then one tile behind the leader and the fourth three
  // tiles behind, at 1512.
  player.step(Direction::kRight, 3);
  player.step(Direction::kUp);

  EXPECT_EQ(walker("pc1_").position(), engine::Vec2(1608, 1968));
  EXPECT_EQ(walker("pc2_").position(), engine::Vec2(1608, 1920));
  EXPECT_EQ(walker("pc4_").position(), engine::Vec2(1512, 1920));
  // `position` is the place on the map, `placement` the place on the screen, which stays fixed for
  // the leader while the map moves under him.
  EXPECT_EQ(walker("pc1_").placement().position, engine::kScreenCentre);
  EXPECT_LT(walker("pc1_").z(), walker("pc2_").z()) << "walking away, he is the farthest";

  // The hook gathers the followers on the leader's tile. After one more step the second and the
  // fourth therefore stand together on the tile he has just left, not strung out along the old
  // path.
  call(&MapHooks::yado_pos_set);
  player.wait(1);
  player.step(Direction::kUp);
  EXPECT_EQ(walker("pc2_").position(), engine::Vec2(1608, 1968));
  EXPECT_EQ(walker("pc4_").position(), engine::Vec2(1608, 1968));
}

TEST_F(MapSceneTest, FollowersOnTheLeadersTileAreNotDrawn) {
  // Renders the one sprite onto an empty canvas of its own; whether any stroke lands there tells
  // if it is drawn.
  const auto drawn = [&](std::string_view character) {
    engine::Canvas canvas;
    const Walker& member = walker(character);
    member.render(canvas, member.parent()->placement());
    return !canvas.strokes().empty();
  };
  gather_four();
  player.enter(MapKind::kTown, kHarborSquare);
  EXPECT_TRUE(drawn("pc1_"));
  EXPECT_FALSE(drawn("pc2_"));

  // One step frees the second member only. The fourth still shares the start tile with him and
  // stays undrawn, so being off the leader's tile is not enough.
  player.step(Direction::kUp);
  EXPECT_TRUE(drawn("pc2_"));
  EXPECT_FALSE(drawn("pc4_"));
}

TEST_F(MapSceneTest, ALookAtTheAreaMapHaltsThePartyUntilItEnds) {
  player.enter(MapKind::kField, 0);
  ASSERT_TRUE(player.wait_until([&] { return player.can_walk(); }, 2));
  MapLayer* area_map = nullptr;
  engine::for_each_shown<MapLayer>(player.scene(), [&](MapLayer& each) { area_map = &each; });
  ASSERT_NE(area_map, nullptr);

  area_map->PushMap();
  EXPECT_FALSE(player.can_walk());
  EXPECT_FALSE(player.sees_button("btn_menu.png"));
  area_map->PushReturn();
  // Walls are switched off so that the step tests only whether the party is released, not what
  // lies above the start.
  player.store.set(key::debugmode, true);
  player.step(Direction::kUp);
  EXPECT_EQ(player.leader(), (MapPoint{1464, 2208}));
}

TEST_F(MapSceneTest, ATownHandsOutItsShareOfCouponsAndSkipsTheWithdrawn) {
  constexpr int kHarbor = 3;
  Store& store = player.store;
  store.set(key::english, 1);
  // With a share of one, the town has to stop after its first coupon, even though number 9 is
  // still on the list.
  store.set(key::town_coupon_max(kHarbor), 1);
  for (int position = 0; const int coupon : {6, 4, 9})
    store.set(key::coupon_no(++position), coupon);
  player.enter(MapKind::kTown, kHarborSquare);

  EXPECT_EQ(coupon_get(player.game(), kHarbor), "Got New Coupon!!");
  EXPECT_EQ(coupon_get(player.game(), kHarbor), "I gave you all coupons I have.");
  // Number 6 comes first but is passed over, 4 is handed out, and 9 stays behind because the share
  // is used up.
  for (const int coupon : {6, 4, 9}) EXPECT_EQ(store.get(key::coupon_get(coupon)), coupon == 4);
}

TEST_F(MapSceneTest, OkDoesNothingDuringATalkOrAStep) {
  player.store.set(key::gold, 0);
  player.enter(MapKind::kTown, 0, MapPoint{1704, 1488});
  player.store.set(key::debugmode, true);
  player.wait(1.5);
  // Press and release start a single step without waiting for its end, so the next call falls in
  // the middle of it.
  player.press(*arrow_spot(player.scene(), Direction::kUp));
  player.release();
  call(&MapHooks::mes_posset);  // The chest is marked from the start of the step.
  EXPECT_EQ(player.store.get(key::gold), 0);

  player.wait(0.5);
  call(&MapHooks::mes_posset);
  // The second call comes while the chest's talk is open. Had it counted, the gold would be 300.
  call(&MapHooks::mes_posset);
  EXPECT_EQ(player.store.get(key::gold), 150);
}

TEST_F(MapSceneTest, TheGpsRoomKeepsItsWayBack) {
  player.store.set(key::debugmode, true);
  player.enter(MapKind::kTown, kHarborInn);
  // Leaves the entry's start tile before going to the room, so that returning to the noted tile
  // can be told from simply arriving by the entry again.
  player.step(Direction::kUp);
  call(&MapHooks::gps_room);
  player.wait(3);
  // Neither the shrine button nor the quiz leaves the room, nor the developer map, whose one way
  // out leads into the room: either would make the way back lead in again.
  for (const auto& [map, entry] : {std::pair{90, 9000}, {99, 9900}}) {
    // These maps are entered directly, so the way back noted at the inn is what both hooks must
    // leave untouched.
    player.enter(MapKind::kTown, entry);
    player.wait(1.5);
    call(&MapHooks::gps_room);
    call(&MapHooks::quiz_room);
    player.wait(3);
    EXPECT_EQ(player.scene_id(), SceneId::kTown);
    EXPECT_EQ(player.store.get(key::lastmap), map);
    EXPECT_EQ(player.store.get(key::gps_lastmap), 3);
    EXPECT_EQ(player.store.get(key::gps_spos), kHarborInn);
  }
  player.enter(MapKind::kTown, 9000);
  player.wait(1.5);

  player.step(Direction::kDown);
  EXPECT_EQ(player.leader(), (MapPoint{888, 912}));
  // Once back, an ordinary save has to name the inn's entry and the tile the party left from, not
  // the room.
  call(&MapHooks::pos_data_set);
  EXPECT_EQ(player.store.get(key::start_pos), kHarborInn);
  EXPECT_EQ(player.store.get(key::posy), 912);
}

}  // namespace
}  // namespace tarnwick
