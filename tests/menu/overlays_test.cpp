// The cross key, the money header and the area map, on a scene of their own.
#include <gtest/gtest.h>

#include "core/common.h"
#include "core/keys.h"
#include "drive/player.h"
#include "engine/scene.h"
#include "menu/gold_layer.h"
#include "menu/key_layer.h"
#include "menu/map_layer.h"

namespace tarnwick {
namespace {

using enum Direction;

// The fixture plays the user and also stands in for the map: `link` ties it to game().map, so an
// overlay's calls land in move_push() and mes_posset(). `link` is declared last, so `steps` and
// `talks` exist before it is made and outlive it.
class Overlays : public testing::Test, public drive::Player, public MapHooks {
 protected:
  Overlays() {
    new_game();
    director().replace_scene(std::make_unique<engine::Scene>(director()));
  }

  template <typename Overlay>
  Overlay& add() {
    return scene().add<Overlay>({}, game());
  }
  // Reads the direction from the store, where a release must put kNone back, rather than asking
  // the layer.
  [[nodiscard]] Direction held() const { return static_cast<Direction>(store.get(key::move)); }

  void move_push() override { steps.push_back(held()); }
  void mes_posset() override { ++talks; }
  [[nodiscard]] MapPoint leader_position() const override { return {}; }
  [[nodiscard]] bool stepping() const override { return false; }

  std::vector<Direction> steps;
  int talks = 0;
  Hook<MapHooks>::Link link{game().map, *this};
};

TEST_F(Overlays, AFingerSlidesFromArrowToArrowAndHoldsTheLastUntilItLifts) {
  const KeyLayer& pad = add<KeyLayer>();
  press(pad.arrow_position(kUp));
  // Five units off the centre is still the same arrow, so this slide must not add a second kUp to
  // `steps`. The slide to the screen centre leaves the arrows, yet kLeft stays held.
  slide(pad.arrow_position(kUp) + engine::Vec2(5, 5));
  slide(pad.arrow_position(kLeft));
  slide(engine::kScreenCentre);
  EXPECT_EQ(steps, (std::vector{kUp, kLeft}));
  EXPECT_EQ(held(), kLeft);
  EXPECT_TRUE(sees_picture("key_hidari_pushed.png"));
  EXPECT_FALSE(sees_button("btn_ok.png"));

  release();
  EXPECT_EQ(held(), kNone);
  push("btn_ok.png");
  EXPECT_EQ(talks, 1);
}

TEST_F(Overlays, AHiddenCrossKeyTakesNoPressButHearsTheRelease) {
  KeyLayer& pad = add<KeyLayer>();
  press(pad.arrow_position(kDown));
  pad.hide();
  // The finger is still down when the key is hidden and key::menu is set; its release must reset
  // the direction all the same, or the leader would keep a held direction.
  store.set(key::menu, 1);
  release();
  EXPECT_EQ(held(), kNone);

  store.set(key::menu, 0);
  // This press lands while the key is hidden. Showing the key under the finger and sliding must
  // not turn it into a step, so `steps` keeps just the first kDown.
  press(pad.arrow_position(kUp));
  pad.show();
  slide(pad.arrow_position(kUp));
  release();
  EXPECT_EQ(steps, std::vector{kDown});
  EXPECT_TRUE(sees_button("btn_ok.png"));
}

// As a facility in front of the key does when the tap on its goodbye closes it.
TEST_F(Overlays, ACrossKeyShownByATouchThatFoundItHiddenTakesNoPressFromIt) {
  KeyLayer& pad = add<KeyLayer>();
  pad.hide();
  // The listener shows the key in the middle of the touch's own `began`, so the key becomes
  // visible before that touch has ended.
  scene().add().listen({.began = [&](engine::Vec2) { pad.show(); }});
  press(pad.arrow_position(kDown));
  slide(pad.arrow_position(kDown) + engine::Vec2(5, 5));
  EXPECT_EQ(held(), kNone);
  EXPECT_FALSE(sees_picture("key_sita_pushed.png"));
  release();

  tap(pad.arrow_position(kDown));
  EXPECT_EQ(steps, std::vector{kDown});
}

TEST_F(Overlays, TheCrossKeyMovesWithItsSetting) {
  add<KeyLayer>();
  store.set(key::key_pos, 3);
  // The layer exists before the setting changes, so the hook has to tell it. The three taps
  // together may give one step and one talk.
  game().hud.call(&HudHooks::Key_Pos_Change);
  tap({210, 340});
  tap({655, 235});
  tap({645, 460});
  EXPECT_EQ(steps, std::vector{kRight});
  EXPECT_EQ(talks, 1);
}

TEST_F(Overlays, TheMoneyHeaderKeepsUpWhileHidden) {
  GoldLayer& header = add<GoldLayer>();
  const Common common(game());
  header.hide();
  common.takarabako2(store.get(key::max_gold));
  common.Set_Story_Flg(12);
  header.show();
  EXPECT_TRUE(sees_text("9999999"));
  EXPECT_TRUE(sees_text(common.story_hint()));
  // The amount has seven digits here, and each label must still fit on one line within the screen.
  for (const engine::Label* label : labels()) {
    EXPECT_EQ(label->block().lines.size(), 1U);
    EXPECT_LE(label->screen_box().right(), engine::kScreenWidth);
  }
}

TEST_F(Overlays, TheMoneyHeaderShowsJewelsOrOrbsButNeverGems) {
  // Three different numbers, so the text on screen tells which store value it came from.
  store.set(key::gps_point, 17);
  store.set(key::orb, 23);
  store.set(key::ruby, 41);
  GoldLayer& header = add<GoldLayer>();
  EXPECT_TRUE(sees_text("17"));
  header.Set_Orb();
  EXPECT_TRUE(sees_text("23"));

  header.ALL_Visible(false);
  EXPECT_TRUE(labels().empty());
  header.ALL_Visible(true);
  EXPECT_TRUE(sees_text("23"));
  EXPECT_FALSE(sees_text("41"));
}

TEST(AreaMap, OnlyTheFieldHasOneAndTheWatersOneForEachPart) {
  EXPECT_EQ(area_map_picture(403, 1), "map403.png");
  EXPECT_EQ(area_map_picture(412, 2), "map412_2.png");
  EXPECT_EQ(area_map_picture(425, 13), "map425_13.png");
  // An empty name means that the map has no picture.
  EXPECT_EQ(area_map_picture(4, 1), "");
  EXPECT_EQ(area_map_picture(104, 1), "");
}

}  // namespace
}  // namespace tarnwick
