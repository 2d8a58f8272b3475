// What the scenario language cannot reach: the scene's hooks, the followers and the camera.
#include <gmock/gmock.h>

#include "app/touch_spots.h"
#include "core/keys.h"
#include "drive/player.h"
#include "engine/scene.h"
#include "explore/walker.h"

namespace tarnwick {
namespace {

constexpr int kHarborSquare = 150;
constexpr int kHarborInn = 185;

class MapSceneTest : public testing::Test {
 protected:
  MapSceneTest() {
    player.new_game();
    player.store.set(key::story_flg, 7);
  }

  void call(void (MapHooks::*hook)()) { player.game().map.call(hook); }

  /// The sprite of the character who is shown with those pictures.
  Walker& walker(std::string_view character) {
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
  player.store.set(key::member, 4);
  for (int position = 1; position <= 4; ++position) {
    player.store.set(key::member_at(position), position);
  }
  player.store.set(key::debugmode, true);
  player.enter(MapKind::kTown, kHarborSquare, MapPoint{1464, 1920});
  player.step(Direction::kRight, 3);
  player.step(Direction::kUp);

  EXPECT_EQ(walker("pc1_").position(), engine::Vec2(1608, 1968));
  EXPECT_EQ(walker("pc2_").position(), engine::Vec2(1608, 1920));
  EXPECT_EQ(walker("pc4_").position(), engine::Vec2(1512, 1920));
  EXPECT_EQ(walker("pc1_").placement().position, engine::kScreenCentre);
  EXPECT_LT(walker("pc1_").z(), walker("pc2_").z()) << "walking away, he is the farthest";

  call(&MapHooks::yado_pos_set);
  player.wait(1);
  player.step(Direction::kUp);
  EXPECT_EQ(walker("pc2_").position(), engine::Vec2(1608, 1968));
  EXPECT_EQ(walker("pc4_").position(), engine::Vec2(1608, 1968));
}

TEST_F(MapSceneTest, OkDoesNothingDuringATalkOrAStep) {
  player.store.set(key::gold, 0);
  player.enter(MapKind::kTown, 0, MapPoint{1704, 1488});
  player.store.set(key::debugmode, true);
  player.wait(1.5);
  player.press(*arrow_spot(player.scene(), Direction::kUp));
  player.release();
  call(&MapHooks::mes_posset);  // The chest is marked from the start of the step.
  EXPECT_EQ(player.store.get(key::gold), 0);

  player.wait(0.5);
  call(&MapHooks::mes_posset);
  call(&MapHooks::mes_posset);
  EXPECT_EQ(player.store.get(key::gold), 150);
}

TEST_F(MapSceneTest, TheGpsRoomKeepsItsWayBack) {
  player.enter(MapKind::kTown, kHarborInn);
  player.step(Direction::kUp);
  call(&MapHooks::gps_room);
  player.wait(3);
  call(&MapHooks::gps_room);
  call(&MapHooks::quiz_room);
  ASSERT_EQ(player.store.get(key::lastmap), 90);

  player.step(Direction::kDown);
  EXPECT_EQ(player.leader(), (MapPoint{888, 912}));
  call(&MapHooks::pos_data_set);
  EXPECT_EQ(player.store.get(key::start_pos), kHarborInn);
  EXPECT_EQ(player.store.get(key::posy), 912);
}

}  // namespace
}  // namespace tarnwick
