/*
 * Tests the drawing of pictures from SVG-like sources, starting with the expressions in braces and
 * going on to whole bakes. PictureBake writes sources into a temporary project, runs bake_pictures
 * and reads single pixels back from the results. Sources and pictures stay in that project between
 * the bakes of one test, so a later bake sees what an earlier one left, and a source written again
 * under the same name replaces the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "bake/checks/assets.h"
#include "bake/pictures/bake_pictures.h"
#include "bake/pictures/expression.h"
#include "bake/pictures/picture.h"
#include "base/files.h"

namespace bake::pictures {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PictureExpressions, FollowPrecedenceAndSkipTheBranchNotTaken) {
  Scope scope;
  scope.set("order", Value("7"));
  scope.set("sea", Value("#0000ff"));
  scope.set("coat", Value("sea"));
  // Some results worth knowing: -1 % 4 is 3, not -1; sin counts in degrees; "order" holds the text
  // 7 and still equals 7.0; pick(4, ...) wraps round its three choices, 4 % 3 = 1, to the second.
  // "has" matches whole words, so "cape" does not count as "cap". The branch not taken would fail
  // on both its unknown name and its division by zero.
  const std::pair<const char*, const char*> cases[] = {
      {"a{1 + 2 * 3}b{(1 + 2) / 4}", "a7b0.75"},
      {"{order - 2 - 1} {-1 % 4} {sin(360)}", "4 3 0"},
      {"{order == 7.0 and not order > 7 ? 'yes' : unknown / 0}", "yes"},
      {"{'' or order} {pick(4, 'a', 'b', 'c')} {pad(order, 3)}", "7 b 007"},
      {"{has('cape sword', 'cap')}{has('cape sword', 'sword')}", "01"},
      {"{mix(coat, #f00, 0.5)}", "#800080"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, scope), expected) << text;
  // In turn: a missing operand, arithmetic on a colour, division by zero, too few arguments, two
  // values with no operator, and a brace left open.
  for (const char* text : {"{1 +}", "{coat * 2}", "{1 / 0}", "{min(1)}", "{2 2}", "{order"}) {
    EXPECT_THROW((void)substitute(text, scope), Mistake) << text;
  }
}

class PictureBake : public testing::Test {
 protected:
  // The wrapper adds no line break, so the line numbers in a complaint are those of the body
  // itself.
  void source(const std::string& name, const std::string& body) {
    write(folders_.content / "pictures" / name, "<pictures>" + body + "</pictures>");
  }

  std::vector<std::string> bake() {
    Report report;
    bake_pictures(folders_, report);
    return report.problems();
  }

  std::filesystem::path baked(const std::string& name) {
    return folders_.assets / "pictures" / name;
  }

  // Answers the pixel with its alpha in the top byte. Indexing by width holds only while a row is
  // exactly width times four bytes, as in cairo's 32-bit formats. The pointer reaches into the
  // surface, so the value is read while the surface is still alive.
  std::uint32_t pixel(const std::string& name, int x, int y = 0) {
    const Surface surface = load_surface(baked(name));
    const auto* pixels =
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    return pixels[y * cairo_image_surface_get_width(surface.get()) + x];
  }

  base::TemporaryFolder project_;
  Folders folders_{project_.path(), project_.path() / "content", project_.path() / "assets"};
};

TEST_F(PictureBake, StampsPartsFromATableAndRedrawsOnlyWhatChanged) {
  source("shared/palette.svg", "<let red='#f00' blue='#00f'/>");
  source("parts.svg",
         R"(<part name="dot" paint="?"><rect width="1" height="1" fill="{paint}"/></part>)");
  source("dots.svg", R"(<import file="parts.svg"/>
    <table name="dots">
      file | colour
      a    | red
      b    | blue
    </table>
    <for table="dots"><picture name="{file}.png" width="4" height="1">
      <mirror x="2"><dot at="{index} 0" paint="{colour}"/></mirror>
    </picture></for>)");
  ASSERT_THAT(bake(), IsEmpty());
  // Row a has index 0: its dot covers x 0 and the mirror about x 2 puts the second at x 3, leaving
  // x 1 empty. Row b has index 1, so its mirrored dot falls on x 2.
  EXPECT_EQ(pixel("a.png", 1), 0U);
  EXPECT_EQ(pixel("a.png", 3), 0xffff0000);
  EXPECT_EQ(pixel("b.png", 2), 0xff0000ff);

  // The marker shows whether a.png is drawn again. Only blue changes, so a.png must be left alone
  // even though the palette file that both pictures use was rewritten.
  write(baked("a.png"), "untouched");
  source("shared/palette.svg", "<let red='#f00' blue='#008'/>");
  ASSERT_THAT(bake(), IsEmpty());
  EXPECT_EQ(read(baked("a.png")), "untouched");
  EXPECT_EQ(pixel("b.png", 2), 0xff000088);
}

TEST_F(PictureBake, ACopyIsCentredAndKeepsTheNamesOfItsOwnFile) {
  source("dot.svg", R"(<let paint="#f00"/>
    <picture name="dot.png" width="2" height="2"><rect width="1" height="2" fill="paint"/></picture>)");
  source("scene.svg", R"(<import file="dot.svg"/><let paint="#00f"/>
    <picture name="scene.png" width="4" height="1"><copy of="dot.png" at="3 1"/></picture>)");
  ASSERT_THAT(bake(), IsEmpty());
  // The copy is 2 x 2 and centred on 3,1, so it covers x 2 to 3 and its red left column falls on x
  // 2. Placed by its corner it would leave x 2 empty, and with the scene's own "paint" it would be
  // blue.
  EXPECT_EQ(pixel("scene.png", 2), 0xffff0000);
  EXPECT_EQ(pixel("scene.png", 3), 0U);
}

TEST_F(PictureBake, WordsGoToBothLanguagesAndShrinkToFit) {
  source("words.svg", R"(<picture name="word.png" width="100" height="30">
    <caption x="50" y="15" width="80" size="30" fill="#fff" ja="ながいながいことば" en="Far &amp; away too long"/>
  </picture>)");
  ASSERT_THAT(bake(), IsEmpty());
  EXPECT_FALSE(exists(baked("word.png")));
  for (const char* name : {"ja/word.png", "en/word.png"}) {
    // Gathers the columns with ink just above or below the middle line. A caption 80 wide centred
    // on 50 spans 10 to 90, so ink is expected to begin near 12 and end near 88.
    std::vector<int> inked;
    for (int x = 0; x < 100; ++x) {
      if (pixel(name, x, 14) != 0 || pixel(name, x, 16) != 0) inked.push_back(x);
    }
    ASSERT_FALSE(inked.empty()) << name;
    EXPECT_NEAR(inked.front(), 12, 4) << name;
    EXPECT_NEAR(inked.back(), 88, 4) << name;
  }
}

TEST_F(PictureBake, PicturesThatLookAlikeAreAllWrittenAndTheirSizesChecked) {
  source("blanks.svg",
         R"(<for file="a.png b.png c.jpg"><picture name="{file}" width="3" height="2"/></for>)");
  ASSERT_THAT(bake(), IsEmpty());
  // JPEG has no transparency, so the blank picture comes back as opaque black.
  EXPECT_EQ(pixel("c.jpg", 0), 0xff000000);
  Report report;
  for (const char* name : {"a.png", "b.png", "c.jpg", "d.png"}) {
    require_sized_picture(name, 3, 2, "here", folders_, report);
  }
  require_sized_picture("b.png", 3, 4, "here", folders_, report);
  EXPECT_THAT(report.problems(),
              ElementsAre(HasSubstr("d.png is missing"), HasSubstr("b.png is 3 x 2, not 3 x 4")));

  source("more.svg", R"(<picture name="a.png" width="1" height="1"/>)");
  EXPECT_THAT(bake(),
              ElementsAre(HasSubstr("a.png is also drawn at content/pictures/blanks.svg:1")));
}

TEST_F(PictureBake, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<rect width='{wide}'/>", "nothing is named \"wide\""},
      {"<rect fill='corall'/>", "not in the palette"},
      {"<dott/>", "neither a part nor SVG"},
      {"<dot/>", "needs \"r\""},
      {"<dot r='1' size='2'/>", "no parameter \"size\""},
      {"<for table='none'/>", "no table"},
      {"<g>", "mismatch"},
  };
  for (const auto& [line, complaint] : cases) {
    source("bad.svg",
           std::string("<part name='dot' r='?'/>\n<picture name='a.png' width='1' height='1'>\n") +
               line + "</picture>");
    EXPECT_THAT(bake(),
                ElementsAre(AllOf(HasSubstr("pictures/bad.svg:3: "), HasSubstr(complaint))));
  }
  source("bad.svg", "<picture name='a.png' width='1' height='1'><copy of='a.png'/></picture>");
  EXPECT_THAT(bake(), ElementsAre(HasSubstr("no imported file draws")));
  source("bad.svg", "<import file='bad.svg'/>");
  EXPECT_THAT(bake(), ElementsAre(HasSubstr("circle")));
  source("bad.svg", "<part name='loop'><loop/></part><loop/>");
  EXPECT_THAT(bake(), ElementsAre(HasSubstr("never ends")));
}

}  // namespace
}  // namespace bake::pictures
