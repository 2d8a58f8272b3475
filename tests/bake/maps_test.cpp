/*
 * Tests map recipes from their text to the finished layers, and then the checks that walk the
 * baked maps. The recipe tests lay out a few lines of text with tiny art and two fixed starts, and
 * judge the result by flooding the walkable cells from the southern start. The WalkingCheck tests
 * load the real baked maps, spoil single places in memory and look for the reports that name them.
 * In both halves y grows northward, so a larger y lies further up the map.
 */
#include "bake/checks/maps.h"

#include <gmock/gmock.h>

#include "bake/maps/layers.h"
#include "bake/maps/layout.h"

namespace bake::maps {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

Tile plain(Pixel colour) {
  Tile tile;
  tile.fill(colour);
  return tile;
}

// The smallest art that the recipes below can name: two grounds, one water and one prop. The tree
// is one tile wide and two high and stands on its lower tile only. The art is built at the first
// call and kept, so the reference stays good for layouts made later.
const TileArt& small_art() {
  const auto terrain = [](const char* name, Footing footing, Pixel colour) {
    return Terrain{.name = name, .footing = footing, .variants = {plain(colour)}, .wobble = 3};
  };
  static const TileArt art({terrain("grass", Footing::kGround, 0xff00ff00),
                            terrain("water", Footing::kWater, 0xff0000ff),
                            terrain("planks", Footing::kGround, 0xff804000)},
                           {Prop{.name = "tree",
                                 .size = {1, 2},
                                 .foot = {1, 1},
                                 .tiles = {plain(0x80004000), plain(0x80006000)}}});
  return art;
}

constexpr Cell kSouthStart{12, 16};
constexpr Cell kNorthStart{20, 40};

// Lays out the first recipe in the text, under the file name test.recipe that the expected
// messages quote. Both starts are fixed, and they are what "connect" has to join in the tests
// below.
Layout lay_out_text(std::string_view text) {
  static const Site site{.starts = {kSouthStart, kNorthStart}};
  const base::DataFile file{"test.recipe", text};
  return lay_out(read_recipes({&file, 1}).front(), small_art(), site);
}

Region walkable(const Canvas& canvas) {
  return region_where(canvas.box, [&](Cell cell) { return canvas.walkable(cell); });
}

TEST(MapRecipes, AMistakeIsReportedWithItsPlace) {
  // The number after the file name counts lines of the text from 1. A mistake inside a theme gives
  // two places, first the line that uses the theme (4) and then the line within it (2). In the
  // last case the closed row 30 runs right across between the starts, at y 16 and y 40, so no way
  // can be made.
  const std::pair<const char*, const char*> cases[] = {
      {"map a\n  paint lava", "test.recipe:2: a: there is no terrain \"lava\""},
      {"map a\n  open : rect 1,2", "test.recipe:2: a: the step ends too soon"},
      {"map a\n  put tree 1,2 3", "test.recipe:2: a: what is \"3\" for?"},
      {"map a\n  only b put tree 1,2", "test.recipe:2: the recipe does not make b"},
      {"theme t x\n  put $x 1,2\nmap a\n  t bush",
       "test.recipe:4: test.recipe:2: a: there is no prop"},
      {"theme t\n  t\nmap a\n  t", "test.recipe:1: the theme uses itself"},
      {"map a\n  close : rect 0,30 99,30\n  connect - 1 planks", "no way leads to tile 20,40"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { (void)lay_out_text(text); },
                ThrowsMessage<base::DataError>(HasSubstr(message)));
  }
}

TEST(MapRecipes, APassageIsTheOnlyWayAndAGateShutsItOnOneVariant) {
  const Layout layout = lay_out_text(R"(map open shut
  passage 15,30
  paint water : rect 0,22 99,24
  maze 7 3; connect - 1 planks
  only shut gate tree 15,30)");
  // One recipe yields both variants, which differ only in the gate. If the maze had any way north
  // besides the passage, the flood on "shut" would find it and the second expectation would fail.
  EXPECT_TRUE(flood(walkable(layout.maps.at("open")), kSouthStart)[kNorthStart]);
  EXPECT_FALSE(flood(walkable(layout.maps.at("shut")), kSouthStart)[kNorthStart]);
}

TEST(MapRecipes, RoomLetsTheMazeWindBeyondThePlacesItJoins) {
  // Answers the largest x of any walkable cell. The northern start is at x 20, so the plain maze
  // must stay within x 27, while the one with room must reach x 32 or more; the map is made 60
  // wide to leave space for that.
  const auto farthest_east = [](const std::string& maze) {
    const Layout layout = lay_out_text("map a\n  size 60,56\n  " + maze);
    const Region open = walkable(layout.shared);
    EXPECT_TRUE(flood(open, kSouthStart)[kNorthStart]) << maze;
    int east = 0;
    for (const Cell cell : members(open)) east = std::max(east, cell.x);
    return east;
  };
  EXPECT_LE(farthest_east("maze 7 3"), kNorthStart.x + 7);
  EXPECT_GE(farthest_east("maze 7 3 room 12"), kNorthStart.x + 12);
}

TEST(MapRecipes, ScatteringNeverCutsOffAnyGround) {
  const Layout layout = lay_out_text("map a\n  open; scatter 600 tree : floor");
  const Region open = walkable(layout.shared);
  // Guards the next check, which would hold trivially if hardly any trees were placed.
  EXPECT_GT(layout.shared.props.size(), 100U);
  // The flood from the start must find the very same cells as the whole walkable region, so that
  // no pocket is left behind the trees.
  EXPECT_EQ(members(flood(open, kSouthStart)), members(open));
}

TEST(MapLayers, TheGroundIsOpaqueAndOnlyTheTopOfATreeCoversTheParty) {
  const Layout layout = lay_out_text("map a\n  open; paint water : blob 18,25 3,3; put tree 10,20");
  TerrainEdges edges;
  Tileset tileset;
  const std::vector<Layer> layers = map_layers(layout.shared, 1, edges, tileset);
  // Uses the same edges and tileset as map_layers, so that the tile numbers of both results belong
  // to one tileset.
  const Layer cover = cover_layers(layout.shared, {}, edges, tileset).front();
  for (const Cell cell : layout.shared.box) {
    ASSERT_TRUE(is_opaque(tileset.tile(layers.front().tiles[cell]))) << describe(cell);
    // The tree put at 10,20 has its foot there and its top at 10,21, the one cell where the cover
    // may hold a tile; 0 means that nothing is drawn. The brackets round the comparison keep the
    // macro from splitting it at the comma inside the braces.
    ASSERT_EQ(cover.tiles[cell] != 0, (cell == Cell{10, 21})) << describe(cell);
  }
  EXPECT_NE((layers.back().tiles[{10, 20}]), 0);
  EXPECT_EQ((layers.back().tiles[{10, 21}]), 0);
}

/// The checks pass on the baked maps (CTest runs them), so these spoil a map and expect a report.
class WalkingCheck : public testing::Test {
 protected:
  void set(const std::string& map, const Box& tiles, bool open) {
    world_.maps.at(map).open.set(tiles, open);
  }
  // Takes the water away from the whole map, so that a vessel's course there lies over land.
  void dry(const std::string& map) {
    Region& water = world_.maps.at(map).water;
    water.set(water.box(), false);
  }
  void regrade(const std::string& map, int ground) {
    Grid<int>& grid = world_.maps.at(map).ground;
    grid.set(grid.box(), ground);
  }
  void forget_gates(const std::string& map) {
    std::erase_if(world_.gates, [&](const Gate& gate) { return gate.map == map; });
  }

  // Takes the check as a function pointer, so that one helper serves both checks, and starts a new
  // report each time, so that a first run on whole maps leaves nothing in the second.
  std::vector<std::string> problems_of(void (*check)(const WalkedMaps&, Report&)) const {
    Report report;
    check(world_, report);
    return report.problems();
  }

 private:
  // Loaded anew for each test, as the fixture is, so what one test spoils does not reach the next.
  WalkedMaps world_ = WalkedMaps::load(Folders::of_this_build());
};

TEST_F(WalkingCheck, NamesTheMapAndTheTileOfEachFault) {
  // The unspoilt maps must pass first; otherwise a report found below might have been there all
  // along. Each fault then goes on a map of its own, so that one run can show them all without one
  // hiding another. Opening the middle of a closed block of 3 by 3 tiles leaves a start that is
  // free itself but walled in.
  ASSERT_THAT(problems_of(check_walking), IsEmpty());
  set("dungeon2_1", Box::around({14, 24}, 2), false);
  set("town3_4", Box::around({49, 54}, 0), false);
  set("town1_2", Box::around({39, 50}, 0), false);
  set("town3_1", Box::around({49, 54}, 1), false);
  set("town3_1", Box::around({49, 54}, 0), true);
  // Someone's head is over this start, which is no excuse for walls round it.
  set("town1_4", Box::around({44, 38}, 1), false);
  set("town1_4", Box::around({44, 38}, 0), true);
  // Entry 1416 starts under its own exit, and its only way out is round it.
  set("dungeon14_7", Box::around({15, 19}, 1), false);
  set("dungeon14_7", {{15, 19}, {15, 20}}, true);
  set("town1_3", {{0, 18}, {11, 18}}, true);
  dry("wm001");
  const auto problems = problems_of(check_walking);
  // The place is given in tiles and then in pixels of 48 to a tile, with x at the middle of the
  // tile and y at its lower edge: 14,24 becomes 14 * 48 + 24 = 696 and 24 * 48 = 1152. Contains is
  // used because one spoilt place may bring further reports.
  EXPECT_THAT(
      problems,
      Contains("dungeon2_1.tmx: tile 14,24 (696, 1152): the talk target cannot be reached"));
  EXPECT_THAT(problems, Contains("town3_4.tmx: tile 49,54 (2376, 2592): the start is solid"));
  EXPECT_THAT(problems,
              Contains(AllOf(HasSubstr("tile 39,50"), HasSubstr("walks through a wall"))));
  EXPECT_THAT(problems,
              Contains("town3_1.tmx: tile 49,54 (2376, 2592): the start has no free neighbour"));
  EXPECT_THAT(problems,
              Contains("town1_4.tmx: tile 44,38 (2136, 1824): the start has no free neighbour"));
  EXPECT_THAT(problems,
              Contains("dungeon14_7.tmx: tile 15,19 (744, 912): the start has no free neighbour"));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("town1_3.tmx"), HasSubstr("too near the edge"))));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("wm001.tmx"), HasSubstr("sails over land"))));
}

TEST_F(WalkingCheck, KeepsAGateShutOnItsMapAndOpenOnTheOthers) {
  set("town7_2", Box::around({12, 24}, 0), true);
  set("town7_1", {{0, 40}, {99, 40}}, false);
  // One open tile at 12,24 lets the party past the gate of town7_2, so 12,40 is no longer shut
  // off. The wall along row 40 of town7_1 cuts off what lies north of it, and the first tile
  // beyond, 12,41, is the one named.
  const auto problems = problems_of(check_walking);
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("town7_2.tmx"), HasSubstr("should be shut off"))));
  EXPECT_THAT(problems,
              Contains("town7_2.tmx: tile 12,40 (600, 1920): the gate does not shut this off"));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("town7_1.tmx"), HasSubstr("cannot be reached"))));
  EXPECT_THAT(problems, Contains("town7_1.tmx: tile 12,41 (600, 1968): what the gate of town7_2 "
                                 "shuts off is not open here"));
}

TEST_F(WalkingCheck, HoldsWhatStandsOnTheMapToItsTile) {
  set("town1_4", Box::around({50, 41}, 0), true);
  set("town1_1", Box::around({35, 33}, 0), true);
  set("dungeon2_3", Box::around({15, 27}, 0), true);
  set("wm001", Box::around({29, 35}, 0), true);
  set("dungeon3_5", Box::around({37, 34}, 0), false);
  set("wm011", Box::around({1, 1}, 0), true);
  regrade("wm003", 1067);
  // The faults go both ways: most of these places must be solid and were opened, while the
  // monster's tile must be free and was closed. For the counter the tile named, 50,42, is the one
  // north of the opened 50,41.
  const auto problems = problems_of(check_walking);
  EXPECT_THAT(problems, Contains("town1_4.tmx: tile 50,42 (2424, 2016): the counter has no desk"));
  EXPECT_THAT(problems, Contains("town1_1.tmx: tile 35,33 (1704, 1584): the party can walk "
                                 "through the treasure"));
  EXPECT_THAT(problems, Contains("dungeon2_3.tmx: tile 15,27 (744, 1296): the party can walk "
                                 "through what stands there"));
  EXPECT_THAT(problems,
              Contains("wm001.tmx: tile 29,35 (1416, 1680): nothing stands where the party looks"));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("dungeon3_5.tmx: tile 37,34 (1800, 1632)"),
                                       HasSubstr("the monster stands in the wall"))));
  EXPECT_THAT(problems, Contains("wm011.tmx: tile 1,1 (72, 48): the vessel can land"));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("wm003.tmx"),
                                       HasSubstr("the battle knows no ground 1067"))));
}

TEST_F(WalkingCheck, NoticesABlockedStoryAndAWayRoundATrigger) {
  ASSERT_THAT(problems_of(check_story_route), IsEmpty());
  set("dungeon2_4", {{0, 1}, {99, 99}}, false);
  set("dungeon5_1", {{13, 25}, {17, 29}}, true);
  set("dungeon3_5", Box::around({37, 29}, 0), false);
  set("town6_1", Box::around({49, 52}, 0), false);
  forget_gates("dungeon4_5");
  set("town8_1", Box::around({24, 51}, 1), false);
  set("town8_1", Box::around({24, 51}, 0), true);
  // The check must go on after a story that is blocked, since a single run has to report stories
  // 5, 9, 23 and 30 together.
  const auto problems = problems_of(check_story_route);
  EXPECT_THAT(problems, Contains(HasSubstr("story 5: nothing that can be reached")));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("dungeon5_1.tmx"),
                                       HasSubstr("without treading the trigger of story 23"))));
  EXPECT_THAT(problems, Contains(HasSubstr("at story 9, no way leads to map 103, tile 37,29")));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("town6_1.tmx: tile 49,52"),
                                       HasSubstr("is solid, behind the trigger of story 30"))));
  EXPECT_THAT(problems, Contains(HasSubstr("dungeon4_5.tmx: gates.tsv does not say")));
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("town8_1.tmx: tile 24,51"),
                                       HasSubstr("cannot be reached even over the trigger"))));
}

}  // namespace
}  // namespace bake::maps
