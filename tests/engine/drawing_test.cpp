/*
 * Builds small scenes on the Stage fixture, draws them to an Offscreen and checks pixels, layout
 * and how much of a frame was drawn again. One Offscreen serves all frames of a test, so what it
 * repaints and holds depends on the draws before, and helpers that draw move that state on. Where
 * kept pixels could be out of date, they are compared with those of a second Offscreen that draws
 * the same scene from nothing. The frame() helper renders to a Canvas instead and leaves the kept
 * screen alone.
 */
#include <algorithm>

#include "engine/button.h"
#include "engine/draw/offscreen.h"
#include "engine/label.h"
#include "engine/read_node.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/tile_map.h"
#include "engine/typeface.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Drawing : public Stage {
 protected:
  // Draws before it reads, so it shows the scene as it is now. It thereby counts as a frame: a
  // repainted() that follows tells only what changed since, so ask for that first.
  Color pixel(int x, int y) {
    screen_.draw(director);
    return screen_.pixel(x, y);
  }

  // Draws once more first, so that a node hidden just before no longer counts as shown.
  void stand_still() {
    screen_.draw(director);
    screen_.stand_still();
  }

  void draw_frame() { screen_.draw(director); }
  void forget_shown() { screen_.forget_shown(); }

  // Both sprites belong to the scene; the references hold as long as they stay in it.
  struct AnimatedScene {
    Sprite& below;      ///< Under a half-transparent layer.
    Sprite& animation;  ///< Half transparent, in front of all, shown after a frame without it.
  };
  // Draws the scene once with the animation hidden and shows it without a further draw, so the
  // caller's next frame is the first that contains it.
  AnimatedScene animation_over_a_still_scene() {
    scene().add<ColorLayer>({0, 0, -1}, kBlue);
    auto& below = scene().add<Sprite>({100, 100}, "red.png");
    // Covers the same square that the tests compare with kept_and_fresh(200). Being half
    // transparent, it would show a wrong colour if it were blended twice over kept pixels.
    scene().add<ColorLayer>({0, 0, 1}, Color{0, 255, 0, 128}, Size(200, 200));
    auto& animation = scene().add<Sprite>({100, 100, 2}, "green.png");
    animation.set_opacity(0.5);
    animation.hide();
    draw_frame();
    animation.show();
    return {below, animation};
  }

  /// Draws a frame and answers how much of the screen it drew again.
  float repainted() {
    screen_.draw(director);
    return screen_.repainted();
  }
  [[nodiscard]] size_t strokes_drawn() const { return screen_.strokes_drawn(); }
  [[nodiscard]] bool holds_underlay() const { return screen_.holds_underlay(); }

  /// The pixels of a square from the bottom left, as the last frame left them and as a screen
  /// that has drawn nothing before would show them.
  std::pair<std::vector<Color>, std::vector<Color>> kept_and_fresh(int side) {
    Offscreen fresh(assets);
    fresh.draw(director);
    std::pair<std::vector<Color>, std::vector<Color>> pixels;
    // Goes row by row from the bottom, so the pixel at x, y has the index y * side + x.
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Read without a new draw, unlike pixel(); the caller must have drawn its last change
        // already.
        pixels.first.push_back(screen_.pixel(x, y));
        pixels.second.push_back(fresh.pixel(x, y));
      }
    }
    return pixels;
  }

  Canvas frame() {
    Canvas canvas;
    director.render(canvas);
    return canvas;
  }

  // Needs no draw, as the lines come from the label's layout. Each call leaves another label in
  // the scene.
  std::vector<std::string> lines_of(std::string_view text, const TextStyle& style) {
    std::vector<std::string> lines;
    for (const auto& line : scene().add<Label>({}, text, style).block().lines) {
      lines.push_back(line.text);
    }
    return lines;
  }

 private:
  Offscreen screen_{assets};
};

TEST_F(Drawing, YGrowsUpwardsAndEqualZDrawsInTheOrderAdded) {
  auto& first = scene().add<Sprite>({100, 100}, "red.png");
  scene().add<Sprite>({100, 100}, "green.png");
  scene().add<ColorLayer>({0, 0, -1}, kBlue);
  auto& reader = scene().add<ReadNode>();
  // Pictures are centred on their position. The red one is 100 by 50, so at 100, 100 it spans 50
  // to 150 across and 75 to 125 up. This is its lowest left pixel, outside the green 40 by 40, and
  // the pixel below it at 50, 74 is already backdrop.
  reader.setReadPoint({50, 75});
  EXPECT_EQ(pixel(100, 100), kGreen);
  EXPECT_EQ(reader.pixel(), kRed);
  EXPECT_EQ(pixel(50, 74), kBlue);
  first.set_z(1);
  EXPECT_EQ(pixel(100, 100), kRed);
  first.set_picture("green.png");
  EXPECT_EQ(first.size(), Size(40, 40));
}

TEST_F(Drawing, AClearMarginABarAndAScrollViewEachShowOnlyTheirPart) {
  // Four stripes of 25 pixels, the first one clear. The bar spans 0 to 100, so 60 percent ends
  // inside the blue stripe: 59 is still drawn, 60 is not.
  write_picture("pictures/bar.png", 100, 10, {{0, 0, 0, 0}, kGreen, kBlue, kRed});
  scene().add<ProgressBar>({50, 5}, "bar.png").set_percent(60);
  // The layer has no size of its own and would fill the screen; the view cuts it to 0 to 49 across
  // and 100 to 149 up.
  scene().add<ScrollView>({0, 100}, Size(50, 50)).content().add<ColorLayer>({}, kRed);
  EXPECT_THAT((std::vector{pixel(24, 5), pixel(25, 5), pixel(59, 5), pixel(60, 5)}),
              ElementsAre(kBlack, kGreen, kBlue, kBlack));
  EXPECT_THAT((std::vector{pixel(49, 149), pixel(50, 149), pixel(49, 150)}),
              ElementsAre(kRed, kBlack, kBlack));
}

TEST_F(Drawing, APictureWithoutAlphaShowsItsColoursToTheLastRow) {
  // Taller than the rows converted at a time, and not a multiple of them.
  write_picture("pictures/photo.png", 90, 70, {kRed, kGreen, kBlue});
  // Written once more as RGB24, so that the file really has no alpha channel.
  const Surface picture(IMG_Load((folder.path() / "pictures/photo.png").c_str()));
  const Surface plain(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
  ASSERT_EQ(IMG_SavePNG(plain.get(), (folder.path() / "pictures/photo.png").c_str()), 0);
  // White does not occur in the picture, so the pixel at 90 shows that it ends after 89.
  scene().add<ColorLayer>({0, 0, -1}, Color{255, 255, 255});
  scene().add<Sprite>({45, 35}, "photo.png");
  EXPECT_THAT((std::vector{pixel(0, 0), pixel(45, 34), pixel(89, 69), pixel(90, 69)}),
              ElementsAre(kRed, kGreen, kBlue, (Color{255, 255, 255})));
}

TEST_F(Drawing, AMenuCentresItsRowWithPaddingBetweenEdges) {
  auto& menu = scene().add<Menu>({360, 0}, 20);
  const Button& left = menu.add_button("red.png", "", nullptr);
  const Button& right = menu.add_button("green.png", "", nullptr);
  // The row is 100 + 20 + 40 = 160 wide and centred on 360, so it starts at 280. The second button
  // follows at 280 + 100 + 20 = 400.
  EXPECT_EQ(left.screen_box().left(), 280);
  EXPECT_EQ(right.screen_box().left(), 400);
  EXPECT_EQ(right.screen_box().right(), 440);
}

TEST_F(Drawing, TextWrapsInBothScriptsAndComposesMarks) {
  const TextStyle narrow{.size = 20, .box = {85, 200}};
  EXPECT_THAT(lines_of("one two 100%", narrow), ElementsAre("one", "two", "100%"));
  // Four characters of size 20 would fit into 85, but then the full stop would open the next line.
  // It takes 空 down with it instead, and the spaces before the break are dropped.
  EXPECT_THAT(lines_of("山川海空。星  \n月", narrow), ElementsAre("山川海", "空。星", "月"));
  EXPECT_THAT(lines_of("か\u3099", {}), ElementsAre("が"));
  // Five characters need about 100, yet a style that shrinks keeps them on one line in a box of
  // 85.
  EXPECT_THAT(lines_of("山川海空星", {.size = 20, .box = {85, 0}, .shrinks = true}),
              ElementsAre("山川海空星"));

  const TextBlock& block = scene().add<Label>({}, "a\nb", narrow).block();
  EXPECT_EQ(block.line_pitch, 23);
  // The box is 200 high, so the ink begins at its upper edge.
  EXPECT_EQ(block.ink.top(), 200);
}

TEST_F(Drawing, TextIsDrawnOverItsOutline) {
  scene().add<Label>({100, 100}, "■",
                     TextStyle{.size = 40, .color = kRed, .outline = 8, .outline_color = kBlue});
  EXPECT_EQ(pixel(100, 100), kRed);
  // 21 to the right of the centre lies beyond half of the size of 40, where only the outline can
  // reach.
  EXPECT_EQ(pixel(121, 100), kBlue);
}

// The typeface's own opening single quote leaves a gap as wide as itself after an opening double
// quote; the straight ' that closes it is narrow.
TEST_F(Drawing, AnOpeningSingleQuoteKeepsCloseToWhatComesBefore) {
  constexpr int kSize = 56;
  Typeface& typeface = assets.typeface();
  EXPECT_LE(typeface.width("\u2018", kSize), typeface.width("'", kSize));

  // The columns that hold red: the two strokes of the double quote and the single one, with no
  // blank between them wider than a fifth of the size. The typeface's own gap is a quarter.
  const Label& label =
      scene().add<Label>({360, 640}, "\u201C\u2018", TextStyle{.size = kSize, .color = kRed});
  const Rect box = label.screen_box();
  std::vector<int> inked;
  for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
    for (int y = static_cast<int>(box.bottom()); y < static_cast<int>(box.top()); ++y) {
      if (pixel(x, y).red > 128) {
        // One red pixel is enough for a column, and leaving the loop keeps each column in the list
        // once.
        inked.push_back(x);
        break;
      }
    }
  }
  int strokes = 0;
  int widest_blank = 0;
  for (size_t i = 0; i < inked.size(); ++i) {
    // Neighbouring columns have a blank of 0 and belong to one stroke. The first column gets kSize
    // so that it opens a stroke, but it is left out of the widest blank: columns 10, 11 and 15
    // make two strokes with a widest blank of 3.
    const int blank = i == 0 ? kSize : inked[i] - inked[i - 1] - 1;
    if (blank > 0) ++strokes;
    if (i > 0) widest_blank = std::max(widest_blank, blank);
  }
  EXPECT_EQ(strokes, 3);
  // A fifth of 56 is 11 in whole numbers, while a gap of a quarter would be 14.
  EXPECT_LE(widest_blank, kSize / 5);
}

TEST_F(Drawing, ATileMapStandsOnItsBottomLeftCornerAndEndsInWall) {
  write_picture("maps/tiles.png", 96, 48, {kRed, kGreen});
  // Rows are listed from the top: red and an empty tile above, green and red below. With tiles of
  // 48 the map is 96 high, so its top left pixel is 0, 95.
  ASSERT_TRUE(base::write_file(folder.path() / "maps/m.tmx", R"(
      <map width="2" height="2" tilewidth="48" tileheight="48">
        <tileset firstgid="1"><image source="tiles.png" width="96" height="48"/></tileset>
        <layer name="ground"><data encoding="csv">1,0, 2,1</data></layer>
        <layer name="meta"><data encoding="base64">AAAAAAEAAAAAAAAAAAAAAA==</data></layer>
      </map>)"));
  auto& map = scene().add<TileMap>({}, "m.tmx");
  // Hiding concerns the drawing only; the layer is still asked below for what blocks.
  map.hide_layer("meta");
  EXPECT_THAT((std::vector{pixel(0, 95), pixel(48, 48), pixel(47, 47), pixel(95, 0), pixel(96, 0)}),
              ElementsAre(kRed, kBlack, kGreen, kRed, kBlack));

  // The points at -24 across and 144 up lie outside the 96 by 96 of the map and count as wall.
  const std::pair<Vec2, bool> blocked[] = {{{24, 96}, false}, {{72, 96}, true},  {{72, 48}, false},
                                           {{24, 0}, true},   {{-24, 48}, true}, {{24, 144}, true}};
  for (const auto& [point, expected] : blocked) {
    EXPECT_EQ(map.data().blocks("meta", point), expected) << point.x << "," << point.y;
  }
}

TEST_F(Drawing, PicturesFollowTheLanguageAndAMissingOneIsOnlyNoted) {
  // The English copy has a size of its own, so the size tells which file was taken.
  write_picture("pictures/en/red.png", 7, 7, {kRed});
  EXPECT_EQ(scene().add<Sprite>({}, "red.png").size(), Size(100, 50));
  language = "en";
  EXPECT_EQ(scene().add<Sprite>({}, "red.png").size(), Size(7, 7));
  scene().add<Sprite>({}, "none.png");
  scene().add<TileMap>({}, "none.tmx");
  EXPECT_EQ(pixel(300, 300), kBlack);
  EXPECT_THAT(assets.missing(), ElementsAre("none.png", "none.tmx"));
}

TEST_F(Drawing, ALargeAnimationIsDecodedAheadAndMaySkipFrames) {
  std::vector<Frame> frames;
  for (const Color color : {kRed, kGreen, kBlue}) {
    // The number is taken before the frame is added, so the names run from large0.png to
    // large2.png.
    frames.push_back({"large" + std::to_string(frames.size()) + ".png", {}});
    write_picture("pictures/" + frames.back().picture, 300, 300, {color});
  }
  scene().add<Sprite>({150, 150}).play(frames, 1);
  EXPECT_EQ(frame().announced().size(), 2U);
  EXPECT_EQ(pixel(150, 150), kRed);
  // At 2.5 seconds the third frame is due, though the second was never drawn. Two seconds later,
  // at 4.5, the animation is in its second round and shows the second frame.
  wait(2.5);
  EXPECT_EQ(pixel(150, 150), kBlue);
  wait(2);
  EXPECT_EQ(pixel(150, 150), kGreen);
}

TEST_F(Drawing, AStillScreenKeepsOnlyThePicturesItShows) {
  scene().add<Sprite>({100, 100}, "red.png");
  auto& hidden = scene().add<Sprite>({300, 300}, "green.png");
  EXPECT_EQ(pixel(300, 300), kGreen);
  hidden.hide();
  stand_still();
  // New files under the same names tell kept pictures from those read again: the red one stays red
  // because it was still shown, while the hidden one comes back blue.
  write_picture("pictures/red.png", 100, 50, {kBlue});
  write_picture("pictures/green.png", 40, 40, {kBlue});
  hidden.show();
  EXPECT_EQ(pixel(100, 100), kRed);
  EXPECT_EQ(pixel(300, 300), kBlue);
}

TEST_F(Drawing, AFrameIsDrawnAgainOnlyWhereItChanged) {
  scene().add<ColorLayer>({0, 0, -1}, kBlue);
  auto& moving = scene().add<Sprite>({100, 100}, "red.png");
  scene().add<ColorLayer>({0, 0, 1}, Color{0, 255, 0, 128}, Size(200, 200));
  auto& still = scene().add<Sprite>({500, 500}, "green.png");
  EXPECT_EQ(repainted(), kScreen.size.width * kScreen.size.height);
  EXPECT_EQ(repainted(), 0);
  // As when a window's pixels are lost.
  forget_shown();
  EXPECT_EQ(repainted(), kScreen.size.width * kScreen.size.height);

  // The old and the new place overlap, so they are drawn as one, and blended once.
  moving.set_position({120, 100});
  // The old place spans 50 to 150 and the new one 70 to 170, together 120 by the height of 50.
  EXPECT_EQ(repainted(), 120 * 50);
  const auto [kept, fresh] = kept_and_fresh(200);
  EXPECT_TRUE(kept == fresh);
  EXPECT_EQ(kept[100 * 200 + 60], (Color{0, 128, 127}));  // Uncovered by the move.

  // A stroke that leaves the middle of the list spares those after it.
  still.hide();
  // Just the 40 by 40 of the hidden sprite, although strokes listed after it have moved up.
  EXPECT_EQ(repainted(), 40 * 40);
  EXPECT_EQ(pixel(500, 500), kBlue);
}

TEST_F(Drawing, AnAnimationOverAStillSceneShowsWhatLiesUnderItNow) {
  // The struct holds references, so these names still mean the sprites in the scene.
  auto [below, animation] = animation_over_a_still_scene();
  const auto step = [&](const std::string& picture, Vec2 below_at) {
    animation.set_picture(picture);
    below.set_position(below_at);
    draw_frame();
    const auto [kept, fresh] = kept_and_fresh(200);
    return kept == fresh;
  };
  EXPECT_TRUE(step("green.png", {100, 100}));
  EXPECT_TRUE(step("red.png", {100, 100}));
  EXPECT_TRUE(step("green.png", {100, 100}));
  // Only the sprite below moves here, which makes anything kept under the animation out of date.
  // The two steps after it would show the old place if that were used again.
  EXPECT_TRUE(step("green.png", {110, 100}));
  EXPECT_TRUE(step("red.png", {110, 100}));
  EXPECT_TRUE(step("green.png", {110, 100}));
}

TEST_F(Drawing, AnAnimationThatGrowsDrawsOnlyItselfOnceItsAreaIsKept) {
  auto& animation = animation_over_a_still_scene().animation;
  // The first frame keeps what lies under the small picture, the next what lies under the large.
  for (const std::string picture : {"green.png", "red.png", "green.png", "red.png"}) {
    animation.set_picture(picture);
    draw_frame();
    const auto [kept, fresh] = kept_and_fresh(200);
    EXPECT_TRUE(kept == fresh) << picture;
  }
  // By the fourth frame both sizes have been seen, so the animation's own stroke is all that is
  // drawn. kept_and_fresh() draws on another screen and does not disturb this count.
  EXPECT_EQ(strokes_drawn(), 1);
}

TEST_F(Drawing, OnlyAnAnimationHoldsWhatLiesUnderIt) {
  auto& animation = animation_over_a_still_scene().animation;
  EXPECT_FALSE(holds_underlay());
  for (const std::string picture : {"red.png", "green.png"}) {
    animation.set_picture(picture);
    draw_frame();
  }
  EXPECT_TRUE(holds_underlay());
  stand_still();
  EXPECT_FALSE(holds_underlay());
  // Made again for the next animation, with what lies under it now.
  animation.set_picture("red.png");
  draw_frame();
  animation.set_picture("green.png");
  draw_frame();
  EXPECT_TRUE(holds_underlay());
  const auto [kept, fresh] = kept_and_fresh(200);
  EXPECT_TRUE(kept == fresh);
}

TEST_F(Drawing, ABackdropWithOnePictureIsDrawnAgainRatherThanKept) {
  // Without the half-transparent layer of animation_over_a_still_scene() there is one picture and
  // a plain colour below, and even three changes of picture lead to nothing being held.
  scene().add<ColorLayer>({0, 0, -1}, kBlue);
  scene().add<Sprite>({100, 100}, "red.png");
  auto& animation = scene().add<Sprite>({100, 100, 2}, "green.png");
  animation.set_opacity(0.5);
  for (const std::string picture : {"red.png", "green.png", "red.png"}) {
    animation.set_picture(picture);
    draw_frame();
  }
  EXPECT_FALSE(holds_underlay());
  const auto [kept, fresh] = kept_and_fresh(200);
  EXPECT_TRUE(kept == fresh);
}

TEST_F(Drawing, OnlyAChangeOnScreenMakesANewFrame) {
  auto& label = scene().add<Label>({100, 100}, "text", TextStyle{});
  // Far beyond the right edge of the screen, so a new picture there must not make a different
  // frame.
  auto& far_away = scene().add<Sprite>({5000, 100}, "red.png");
  const Canvas before = frame();
  label.set_text("text");
  far_away.set_picture("green.png");
  EXPECT_TRUE(frame() == before);
  label.set_text("next");
  EXPECT_FALSE(frame() == before);
}

}  // namespace
}  // namespace engine
