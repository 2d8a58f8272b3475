// What the shrine asks of the device and of the loudspeaker; its pages are in shrine.scenario.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "drive/player.h"

namespace tarnwick {
namespace {

// Each test starts in front of the shrine with its first talk tapped through and gps_using.png on
// the screen, which open_spot() relies on.
class Shrine : public testing::Test, public drive::Player {
 protected:
  Shrine() {
    new_game();
    enter(MapKind::kTown, 9000, MapPoint{552, 1632});
    step(Direction::kUp);
    push("btn_ok.png");
    tap_until([&] { return sees_button("gps_using.png"); });
  }

  void open_spot(std::string_view button) {
    push("gps_using.png");
    push(button);
  }
};

TEST_F(Shrine, TheMapButtonOpensThePageOfTheSpotThatIsShown) {
  // The index of the spot matches the number in the button's picture, and the page is set before
  // the spot is opened.
  settings.spots[2].page = "https://example.org/tarn";
  open_spot("gps_point2.png");
  push("gps_map.png");
  EXPECT_EQ(device.opened_pages, std::vector<std::string>{"https://example.org/tarn"});
}

TEST_F(Shrine, AJewelIsOnTheDiskWhileItsFanfarePlaysAndTheMusicReturnsAfter) {
  const std::string music = audio.music;
  device.position = {41.2134, 144.3052};
  open_spot("gps_point1.png");
  push("btn_gps.png");
  push("btn_yes.png");
  // Nine seconds in, the music is still silent but the jewel is already saved, so quitting during
  // the fanfare wouldn't lose it.
  wait(9);
  EXPECT_EQ(audio.music, "");
  EXPECT_EQ(disk.content.at(std::string(key::gps_point.name())), StoreValues::mapped_type(1));
  wait(9);
  EXPECT_EQ(audio.music, music);
}

}  // namespace
}  // namespace tarnwick
