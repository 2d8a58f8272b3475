#include "drive/scenario.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

TEST(Scenario, AFailureEndsItsCaseOnlyAndNamesItsLine) {
  constexpr std::string_view kText = R"(case values
set a 12   # a comment
set b "x # \"y\""
set c 0.5
restart
expect a 12
expect not b "x"
expect c 0.5
print b
case a new store
expect a 12
print a
case typing mistakes
wait 1 2
case no such button
push none.png
case a missing picture
newgame
set member1 7
set debugtype 2
enter developer-room)";
  std::string output;
  Tally tally;
  run_scenario({"s", kText}, {.print = [&](std::string_view text) { output += text; }}, tally);
  EXPECT_EQ(output,
            "b \"x # \"y\"\"\n"
            "s:11: not so; found a is not set\n"
            "s:14: \"2\" is too much\n"
            "s:16: 0 buttons none.png are visible\n"
            "s:21: sc_btn7.png is missing\n");
  EXPECT_EQ(tally.passed, 1);
  EXPECT_EQ(tally.failed, 4);
}

}  // namespace
}  // namespace drive
