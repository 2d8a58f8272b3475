#include "bake/checks/exploration.h"

#include <gmock/gmock.h>

#include "scripts/screenplay.h"

namespace bake {
namespace {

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
      run, last_page, [&](int step) { return play.page(1, step); }, "test.script:1", report);
  return report.problems();
}

TEST(CheckPages, EveryShownStepIsWrittenAndNoLineIsCutOff) {
  // The scene hides the window at the break and closes at 6, one past the text.
  EXPECT_THAT(problems_of({1, 2, 3, 5}, {1, 2, 3, 4, 5, 6}, 6), IsEmpty());
  // Step 6 is not written: the window would open on nothing.
  EXPECT_THAT(problems_of({1, 2, 3, 5, 6}, {1, 2, 3, 4, 5, 6}, 6),
              ElementsAre(HasSubstr("test.script:1: page 6 shows an empty window")));
  EXPECT_THAT(problems_of({1, 4}, {1, 2, 3, 4}, 4), ElementsAre(HasSubstr("page 4 shows")));
  // The talk ends at 4 although page 5 has something to say.
  EXPECT_THAT(problems_of({1, 2, 3}, {1, 2, 3, 4}, 4),
              ElementsAre(HasSubstr("page 5 is never reached")));
}

}  // namespace
}  // namespace bake
