#include "bake/checks/exploration.h"

#include <gmock/gmock.h>

#include "scripts/screenplay.h"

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

}  // namespace
}  // namespace bake
