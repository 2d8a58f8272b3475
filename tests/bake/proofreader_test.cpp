#include "bake/dialogue/proofreader.h"

#include <gmock/gmock.h>

#include "bake/folders.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> problems_of(const std::string& steps) {
  const std::string text = "conversation 1\n" + steps;
  const tarnwick::Screenplay play({.name = "test.txt", .text = text});
  Report report;
  Proofreader proofreader(Folders::of_this_build().assets / "typeface.ttf", report);
  for (const auto& step : play.conversations().front().steps) {
    proofreader.read(tarnwick::Script::kTown, step);
  }
  proofreader.check_variety();
  return report.problems();
}

TEST(Proofreader, FindsEachKindOfFault) {
  EXPECT_THAT(problems_of("1 Pino sad voice=p1\n あ|い\n A|B|C\n"), ElementsAre());
  const std::pair<std::string, std::string> cases[] = {
      {"1\n あ|い|う\n A\n", "at most 2 lines"},
      {"1\n あ!\n A\n", "full-width"},
      {"1\n あ\n " + std::string(30, 'W') + "\n", "too wide"},
      {"1\n 한\n A\n", "typeface lacks"},
      {"1 Mayor sad\n あ\n A\n", "needs a portrait"},
      {"1 voice=p1\n あ\n A\n2 voice=p1\n い\n A\n", "already says"},
      {"1\n あ\n The same long line, twice.\n2\n い\n The same long line, twice.\n", "differ"}};
  for (const auto& [steps, complaint] : cases) {
    EXPECT_THAT(problems_of(steps), ElementsAre(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace bake
