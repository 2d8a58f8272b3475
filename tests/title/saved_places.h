// Places that saved games of the title's tests stand at, and what the title says of them.
#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "core/keys.h"
#include "drive/player.h"

namespace tarnwick {

/// Where a game saved in the shrine room goes back to when it leaves: a map, its entry and a tile.
struct WayBack {
  int map;
  int entry;
  MapPoint tile;
};

inline void set_way_back(Store& store, const WayBack& way) {
  store.set(key::gps_lastmap, way.map);
  store.set(key::gps_spos, way.entry);
  store.set(key::gps_posx, way.tile.x);
  store.set(key::gps_posy, way.tile.y);
}

/// What the alerts say, as far as it tells them apart.
constexpr std::string_view kSlotIsDamaged = "This saved game is damaged";
constexpr std::string_view kFilesAreDamaged = "Please reinstall the game";

/// After the game has given up on where it was going: the title, and one alert with those words,
/// which is then closed.
inline void expect_title_with_alert(drive::Player& player, std::string_view words) {
  player.wait(1);
  EXPECT_EQ(player.scene_id(), SceneId::kTitle);
  ASSERT_EQ(player.device.alerts.size(), 1U);
  EXPECT_THAT(player.device.alerts[0].message, testing::HasSubstr(words));
  player.device.alerts.clear();
}

constexpr int kShrineRoom = 90;
constexpr int kShrineRoomEntry = 9000;
/// The tile of the room's entry, one step above its stairs.
constexpr MapPoint kAboveTheStairs{552, 1008};
/// Fish Harbor's way in, which a shrine on its quay leads back to.
constexpr WayBack kFishHarbor{3, 150, {888, 1104}};

}  // namespace tarnwick
