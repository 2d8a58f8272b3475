#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bake/checks/battle.h"
#include "bake/checks/checks.h"
#include "bake/checks/chests.h"
#include "bake/pictures/bake_pictures.h"
#include "base/files.h"
#include "support/table_rows.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// The checks of the pictures, run over baked pictures that are missing or of the wrong size.
class PictureChecks : public testing::Test {
 protected:
  /// Bakes a blank picture of that size for each name.
  void blanks(const std::string& names, int width, int height) {
    // The doubled braces come out of the formatting as {file}, which the picture source itself
    // replaces with each name of the list in turn.
    const std::string source = fmt::format(
        R"(<pictures><for file="{}"><picture name="{{file}}" width="{}" height="{}"/></for></pictures>)",
        names, width, height);
    // Counting up gives each call a source file of its own, so later blanks join the earlier ones
    // instead of replacing them.
    write(folders_.content / "pictures" / fmt::format("blanks{}.svg", ++sources_), source);
    Report report;
    pictures::bake_pictures(folders_, report);
    ASSERT_THAT(report.problems(), IsEmpty());
  }

  std::vector<std::string> check_pictures() {
    Report report;
    // The kinds of picture are spread over these areas, and one report collects the complaints of
    // them all.
    for (const char* area : {"characters", "battle", "exploration", "dungeons", "facilities"}) {
      check(area, folders_, report);
    }
    return report.problems();
  }

  // Has to stand before folders_, which is built from its path, and keeps the project on disk for
  // as long as the test runs.
  base::TemporaryFolder project_;
  Folders folders_{project_.path(), project_.path() / "content", project_.path() / "assets"};
  int sources_ = 0;
};

// Nothing is baked here, so each picture that a check looks for must be reported.
TEST_F(PictureChecks, NameEveryKindOfPictureThatIsMissing) {
  const std::vector<std::string> problems = check_pictures();
  // A walker, a large sheet, a pose, a boat and a ship, a prop and a chest, a veil and the
  // sparkle; a portrait and an expression; enemies of a row, a leader and a giant; a landscape,
  // a cut-in and the game over; an effect on an enemy and on a member; a map effect; the staff
  // roll's slides and insets.
  for (const char* name :
       {"pc1_1.png",    "npc1_1.png",    "npc51_1.png",      "pc1_17.png",    "pc20_1.png",
        "pc21_1.png",   "ship3.png",     "hoya.png",         "takara1.png",   "area1.jpg",
        "hikari.png",   "pc_event1.png", "face1_1.png",      "enemy1.png",    "enemy901.png",
        "enemy919.png", "enemy937.png",  "battle_area1.jpg", "critical1.jpg", "gameover.jpg",
        "ef30_1.png",   "ef99_1.png",    "hikari1.png",      "kaminari1.png", "mjb1.png",
        "sr1_0.png",    "sr1_21.png",    "sr2_1.jpg",        "sr2_2_1.png",   "sr2_14.png"}) {
    // The space before the name matters: without it, a complaint about npc1_1.png would also pass
    // for one about pc1_1.png.
    EXPECT_THAT(problems, Contains(HasSubstr(fmt::format(" {} is missing", name)))) << name;
  }
}

TEST_F(PictureChecks, NameEveryKindOfPictureOfTheWrongSize) {
  // No kind named here accepts 3 x 2, so a single size brings out the complaint of each.
  blanks(
      "pc1_1.png npc51_1.png area1.jpg hikari.png pc_event1.png face1_1.png enemy1.png "
      "enemy919.png battle_area1.jpg critical1.jpg gameover.jpg ef30_1.png ef99_1.png",
      3, 2);
  // This picture has an upper limit instead of a fixed size, so it has to be too large to be
  // blamed: 400 x 600 against 380 x 580.
  blanks("enemy901.png", 400, 600);
  // Of pictures that follow each other, the first sets the size.
  blanks("pc20_1.png hikari1.png kaminari1.png kaihuku1.png sr1_0.png takara1.png", 5, 5);
  // One pixel taller than the first of each series, which is enough for a complaint, since
  // followers must match exactly.
  blanks("pc20_2.png hikari2.png kaminari2.png kaihuku2.png sr1_1.png takara2.png", 5, 6);
  const std::vector<std::string> problems = check_pictures();
  // The wordings show four kinds of rule: an exact size, a largest size, a width that must fill
  // the stage, and a size shared with the first picture of a series.
  for (const char* complaint : {"pc1_1.png is 3 x 2, not 48 x 96",
                                "npc51_1.png is 3 x 2, not 192 x 192",
                                "area1.jpg is 3 x 2, not 720 x 1472",
                                "hikari.png is 3 x 2, not 90 x 360",
                                "pc_event1.png is 3 x 2, not 720 x 640",
                                "face1_1.png is 3 x 2, not 720 x 640",
                                "enemy1.png is 3 x 2, not 250 x 400",
                                "enemy901.png is 400 x 600, larger than 380 x 580",
                                "enemy919.png is 3 wide, not filling the stage's 720",
                                "battle_area1.jpg is 3 x 2, not 720 x 694",
                                "critical1.jpg is 3 x 2, not 720 x 320",
                                "gameover.jpg is 3 x 2, not 720 x 1280",
                                "ef30_1.png is 3 x 2, not 360 x 460",
                                "ef99_1.png is 3 x 2, not 350 x 220",
                                "pc20_2.png is 5 x 6, unlike pc20_1.png at 5 x 5",
                                "hikari2.png is 5 x 6, unlike hikari1.png",
                                "kaminari2.png is 5 x 6, unlike kaminari1.png",
                                "kaihuku2.png is 5 x 6, unlike kaihuku1.png",
                                "sr1_1.png is 5 x 6, unlike sr1_0.png",
                                "takara2.png is 5 x 6, unlike takara1.png"}) {
    EXPECT_THAT(problems, Contains(HasSubstr(complaint))) << complaint;
  }
  // What is of the right size is not blamed.
  blanks("pc1_2.png", 48, 96);
  // The wrong pictures from above are still in the project, so the report is not empty and is
  // searched for this one name. The spaces around it keep npc1_2.png from being taken for it.
  EXPECT_FALSE(std::ranges::any_of(check_pictures(), [](const std::string& problem) {
    return problem.find(" pc1_2.png ") != std::string::npos;
  }));
}

// A chest's number is the conversation less 200, and a hidden item's is the conversation less 300,
// so 225 and 325 both mean chest 25. Conversation 200 gives chest 0, below the first saved number.
// The person's 24 and the item's 351 are not counted as chests and bring no complaint.
TEST(ChestNumbers, AreAllSavedWhereSomethingOpensThem) {
  // Map 1 saves chests 1 to 24, maps 2 and 3 none; hidden items share the chests' numbers.
  const tarnwick::TableRows rows({
      {"towns/chests.tsv", R"(1 1 - 24 504 960
1 1 - 25 552 960
2 1 - 1 504 960
)"},
      {"towns/talk_targets.tsv", tarnwick::talk_target_rows({{"-", 224, "item", 504, 960},
                                                             {"-", 225, "item", 552, 960},
                                                             {"-", 325, "item", 600, 960},
                                                             {"-", 200, "item", 648, 960},
                                                             {"-", 351, "item", 696, 960},
                                                             {"-", 24, "person", 744, 960},
                                                             {"-", 301, "item", 504, 1008, 3}})},
      {"towns/events.tsv", R"(1 1 - 792 960 230 1
)"},
  });
  Report report;
  // The saved ranges are given as map and last chest: map 1 keeps 1 to 24. A map that is not
  // listed saves none, which is why the item on map 3 gets a wording of its own.
  check_chest_numbers(rows.read(tarnwick::MapKind::kTown), {{1, 24}}, report);
  const std::string beyond = "chest 25 of map 1 is not saved: core/saved_chests.tsv saves 1 to 24";
  // The chest of map 2 is drawn but never opened, so its mark is never made.
  EXPECT_THAT(
      report.problems(),
      UnorderedElementsAre(
          "towns/chests.tsv:3: " + beyond, "towns/talk_targets.tsv:3: " + beyond,
          "towns/talk_targets.tsv:4: " + beyond,
          "towns/talk_targets.tsv:5: chest 0 of map 1 is not saved: core/saved_chests.tsv saves "
          "1 to 24",
          "towns/talk_targets.tsv:8: core/saved_chests.tsv saves no chest of map 3",
          "towns/events.tsv:2: chest 30 of map 1 is not saved: core/saved_chests.tsv saves 1 to "
          "24"));
}

TEST(EnemyDrops, NameTheRowAndTheItemThatIsNone) {
  using tarnwick::battle::Enemy;
  // Stands in for a row read from the table; the check takes the place it reports from the enemy
  // itself.
  const auto at = [](int line) { return base::Line{"battle/enemies.tsv", line, ""}; };
  // No drop, an item, and a number that no table of items has.
  const std::vector<Enemy> enemies = {{.number = 1, .drop = 0, .line = at(2)},
                                      {.number = 2, .drop = 1, .line = at(3)},
                                      {.number = 3, .drop = 9999, .line = at(5)}};
  Report report;
  check_drops(enemies, report);
  EXPECT_THAT(report.problems(),
              ElementsAre("battle/enemies.tsv:5: enemy 3 drops item 9999, which is no item"));
}

// One arrangement of chests and of the targets that open them, with the complaints it must bring
// in any order; an empty list means that the check has to stay silent.
struct ChestPlaceCase {
  const char* name;
  const char* chests;                            ///< Rows of towns/chests.tsv, from line 2.
  std::vector<tarnwick::TalkTargetRow> targets;  ///< Of towns/talk_targets.tsv, from line 2.
  std::vector<std::string> problems;
};

// Chest and target are compared over the stories they share, and a complaint names just the
// stretch that is wrong. In the second case the chest holds at 0-46 and its target moves at 15, so
// 0-14 passes and 15-46 is reported. The comparison runs both ways: a chest needs a target and a
// target needs a chest, so a chest in the wrong area brings two complaints.
TEST(ChestPlaces, PutTheTargetOnTheChestAtEveryStoryAtWhichBothHold) {
  const ChestPlaceCase cases[] = {
      {"a target one tile off",
       "1 1 story=0-14 25 2280 1776\n",
       {{"story=0-14", 225, "item", 2328, 1776}},
       {"towns/chests.tsv:2: chest 25 stands at 2280 1776, but towns/talk_targets.tsv:2 opens it "
        "at 2328 1776 at story 0-14"}},
      {"a target that moves off at later stories",
       "1 1 story=0-46 6 504 960\n",
       {{"story=0-14", 206, "item", 504, 960}, {"story=15-46", 206, "item", 552, 960}},
       {"towns/chests.tsv:2: chest 6 stands at 504 960, but towns/talk_targets.tsv:3 opens it at "
        "552 960 at story 15-46"}},
      {"a chest that stays when its target goes",
       "1 1 - 1 504 960\n",
       {{"story=0-14", 201, "item", 504, 960}},
       {"towns/chests.tsv:2: nothing opens chest 1 at story 15+"}},
      {"a target that stays when its chest goes",
       "1 1 story=0-14 3 504 960\n",
       {{"story=0-46", 203, "item", 504, 960}},
       {"towns/talk_targets.tsv:2: chests.tsv draws no chest 3 for it at story 15-46"}},
      {"a chest in another area than its target",
       "1 2 - 4 504 960\n",
       {{"-", 204, "item", 504, 960}},
       {"towns/chests.tsv:2: nothing opens chest 4 at story 0+",
        "towns/talk_targets.tsv:2: chests.tsv draws no chest 4 for it at story 0+"}},
      // A chest that opens once a flag is set, one of the same number on each of two floors, a
      // hidden item under a chest's number, and the spare dungeons' chests kept off their maps.
      {"what the game does on purpose",
       "1 1 - 5 504 960\n"
       "1 1 - 7 504 960\n1 2 - 7 552 960\n"
       "1 1 - 8 648 960\n"
       "2 1 - 1 0 0\n3 1 - 1 0 0\n",
       {{"mapflg123_1=2", 205, "item", 504, 960},
        {"-", 207, "item", 504, 960},
        {"-", 207, "item", 552, 960, 1, 2},
        {"-", 208, "item", 648, 960},
        {"-", 308, "item", 696, 960},
        {"-", 201, "item", 984, 1344, 2}},
       {}},
  };
  for (const ChestPlaceCase& each : cases) {
    // Tables are built anew for each case, so chest numbers and line numbers of one case cannot
    // mix with those of another.
    const tarnwick::TableRows rows({
        {"towns/chests.tsv", each.chests},
        {"towns/talk_targets.tsv", tarnwick::talk_target_rows(each.targets)},
    });
    Report report;
    check_chest_places(rows.read(tarnwick::MapKind::kTown), report);
    EXPECT_THAT(report.problems(), testing::UnorderedElementsAreArray(each.problems)) << each.name;
  }
}

// Stories at which a target opens are set against those at which treasure rows answer, and what is
// left over is reported. Conversation 226 opens at 0-14 and is answered at 7-10, leaving 0-6 and
// 11-14. For 227 the two do not meet at all, so both the target and the treasure row are blamed.
// The two rows of 301 cover all stories only together, which is enough. For 302 the first row
// already answers everywhere, so the row for story 5 can never be used.
TEST(Treasure, IsFoundAtEveryStoryAtWhichSomethingOpensIt) {
  const tarnwick::TableRows rows({
      {"towns/talk_targets.tsv", tarnwick::talk_target_rows({{"story=7-14", 225, "item", 504, 960},
                                                             {"story=0-14", 226, "item", 552, 960},
                                                             {"story=0-6", 227, "item", 600, 960},
                                                             {"story=47+", 228, "item", 648, 960},
                                                             {"-", 301, "item", 696, 960},
                                                             {"-", 302, "item", 744, 960}})},
      {"towns/events.tsv", R"(1 1 story=3 792 960 351 1
)"},
      {"treasure/treasure.tsv", R"(1 225 7-10 money 100 -
1 226 7-10 money 100 -
1 227 7-10 money 100 -
1 228 47-60 money 100 -
1 301 0-46 money 100 -
1 301 47+ money 100 -
1 302 - money 100 -
1 302 5 money 100 -
1 229 - money 100 -
)"},
  });
  const tarnwick::MapTables towns = rows.read(tarnwick::MapKind::kTown);
  const std::vector<tarnwick::Treasure> treasures =
      tarnwick::read_treasures(rows.file("treasure/treasure.tsv"));
  // The check takes pointers to several map tables at once, since a treasure counts as found if
  // one of them opens it; the tables must outlive the call.
  const std::array maps{&towns};
  Report report;
  check_treasure(maps, treasures, report);
  // A treasure that some map finds at some story is not blamed for the stories that it misses.
  EXPECT_THAT(
      report.problems(),
      UnorderedElementsAre(
          "towns/talk_targets.tsv:2: treasure.tsv has nothing for it at story 11-14",
          "towns/talk_targets.tsv:3: treasure.tsv has nothing for it at story 0-6,11-14",
          "towns/talk_targets.tsv:4: treasure.tsv has nothing for it at story 0-6",
          "treasure/treasure.tsv:4: map 1 opens conversation 227 only at story 0-6",
          "towns/talk_targets.tsv:5: treasure.tsv has nothing for it at story 61+",
          "treasure/treasure.tsv:9: rows above it answer at every story at which map 1 opens "
          "conversation 302",
          "treasure/treasure.tsv:10: nothing on map 1 opens conversation 229",
          "towns/events.tsv:2: treasure.tsv has nothing for it at story 3"));
}

// An unknown name must end up as one problem in the report, not as a check that silently passes.
// The answer lists the names to choose from, with sounds last, after walking, and must hold no
// line break so that it stays a single line of the report.
TEST(Checks, ANameThatIsNoCheckIsAnsweredWithTheChecksInOneLine) {
  Report report;
  check("nosuch", Folders::of_this_build(), report);
  EXPECT_THAT(
      report.problems(),
      ElementsAre(AllOf(StartsWith("there is no check named \"nosuch\"; the checks are: "
                                   "battle, characters, core, "),
                        HasSubstr(", walking, "), EndsWith(", sounds"), Not(HasSubstr("\n")))));
}

}  // namespace
}  // namespace bake
