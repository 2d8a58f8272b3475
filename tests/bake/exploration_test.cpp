#include "bake/checks/exploration.h"

#include <gmock/gmock.h>

#include "scripts/screenplay.h"
#include "support/table_rows.h"

namespace bake {
namespace {

using tarnwick::NumberSet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Three written pages, a break at 4, and a fifth page that only a longer talk would reach.
constexpr std::string_view kTalk = R"(conversation 1
1 Pino
  あ
  A
2
  い
  B
3
  う
  C
4 break
5
  え
  D
)";

std::vector<std::string> problems_of(std::set<int> shown, std::set<int> asked, int last_page) {
  const tarnwick::Screenplay play({.name = "test.txt", .text = kTalk});
  tarnwick::script::Rehearsal run;
  run.pages = std::move(asked);
  run.pages_read = std::move(shown);
  Report report;
  check_pages(
      run, last_page, [&](int step) { return play.page(1, step); }, 5, "test.script:1", report);
  return report.problems();
}

TEST(CheckPages, EveryShownStepIsWrittenAndNoLineIsCutOff) {
  // The scene hides the window at the break and closes at 6, one past the text.
  EXPECT_THAT(problems_of({1, 2, 3, 5}, {1, 2, 3, 4, 5, 6}, 6), IsEmpty());
  // Step 6 is not written: the window would open on nothing.
  EXPECT_THAT(problems_of({1, 2, 3, 5, 6}, {1, 2, 3, 4, 5, 6}, 6),
              ElementsAre(HasSubstr("test.script:1: page 6 shows an empty window")));
  EXPECT_THAT(problems_of({1, 4}, {1, 2, 3, 4}, 4), ElementsAre(HasSubstr("page 4 shows")));
  // The talk ends at 4 although page 5 has something to say; or at 3, where the break at 4 hides
  // the page after it.
  EXPECT_THAT(problems_of({1, 2, 3}, {1, 2, 3, 4}, 4),
              ElementsAre(HasSubstr("page 5 is never reached")));
  EXPECT_THAT(problems_of({1, 2, 3}, {1, 2, 3}, 3),
              ElementsAre(HasSubstr("page 5 is never reached")));
}

TEST(OtherLineSets, AreTheStoriesAtWhichATalkMayShowOtherLines) {
  // The person has lines up to story 46 on sub-map 2, and others everywhere from story 60.
  const tarnwick::Screenplay play(
      {.name = "people.txt", .text = R"(conversation 1 sub_map=2 story=0-46
1
  あ
  A
conversation 1 story=60-end
1
  い
  B
conversation 2 sub_map=2
1
  う
  C
)"});
  const auto turns = [&](std::string_view stories, int sub_map) {
    return other_line_sets(NumberSet(stories, {}), play, 1, sub_map);
  };
  EXPECT_THAT(turns("0-6,8-46", 2), ElementsAre(8));
  // A row that goes on past the lines opens an empty window at 47, and other lines at 60.
  EXPECT_THAT(turns("0-6,8+", 2), ElementsAre(8, 47, 60));
  EXPECT_THAT(turns("-", 3), ElementsAre(60));
  EXPECT_THAT(turns("7", 2), IsEmpty());
}

TEST(Townspeople, StandWhereTheirLinesAreSpokenToThem) {
  const tarnwick::TableRows rows({
      {"towns/entries.tsv", "10 1 1 504 816 up\n"},
      // The party walks in the town from story 7, which cut-scenes show before. 1 comes at story
      // 7; 2 keeps a counter; 3 moves away at 15; 4 waits hidden for a script; 5 and 6 stand at
      // each other's lines; 7 comes to his line at 12, later than it holds; 8 is elsewhere while an
      // actor stands at his line; 9 has left his line to the picture of a ship.
      {"towns/people.tsv", R"(1 1 story=7+ 1 npc1 down 504 960 1 - no
1 1 - 2 npc1 down 600 960 1 - no
1 1 story=0-14 3 npc1 down 696 960 1 - no
1 1 story=15+ 3 npc1 down 744 960 1 - no
1 1 - 4 npc1 down 840 960 1 - yes
1 1 - 5 npc1 down 936 960 1 - no
1 1 - 6 npc1 down 984 960 1 - no
1 1 - 8 npc1 down 1224 960 1 - no
1 1 story=12+ 7 npc1 down 1320 960 1 - no
1 1 - 9 npc1 down 1368 960 1 - no
)"},
      {"towns/actors.tsv", R"(1 1 - 1 npc2 down 1176 960 0 no -
1 1 - 2 ship.png - 1272 960 0 no -
)"},
      // 35 is a sign, with nobody of its number.
      {"towns/talk_targets.tsv",
       tarnwick::talk_target_rows({{"-", 1, "person", 504, 960},
                                   {"-", 2, "counter", 600, 960},
                                   {"-", 3, "person", 696, 960},
                                   {"-", 4, "person", 840, 960},
                                   {"-", 5, "person", 984, 960},
                                   {"-", 6, "person", 936, 960},
                                   {"-", 8, "person", 1176, 960},
                                   {"-", 35, "person", 1080, 960},
                                   {"-", 9, "person", 1272, 960},
                                   {"story=7+", 7, "person", 1320, 960}})},
  });
  const WalksIn walks_in = [](int map, int area, int story) {
    return map == 1 && area == 1 && story >= 7;
  };
  Report report;
  check_townspeople(rows.read(tarnwick::MapKind::kTown), walks_in, report);
  EXPECT_THAT(report.problems(),
              ElementsAre("towns/talk_targets.tsv:4: at story 15 nobody stands there to be spoken "
                          "to; person 3 is at 744, 960 (towns/people.tsv:5)",
                          "towns/talk_targets.tsv:10: at story 0 nobody stands there to be spoken "
                          "to; person 9 is at 1368, 960 (towns/people.tsv:11)",
                          "towns/talk_targets.tsv:11: at story 7 the party walks in area 1 but "
                          "nobody stands there to be spoken to, and people.tsv has no person 7 "
                          "there"));
}

}  // namespace
}  // namespace bake
