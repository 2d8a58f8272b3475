/*
 * Runs a small scenario whose cases fail in different ways, and compares the whole output and the
 * tally.
 */
#include "drive/scenario.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

TEST(Scenario, AFailureEndsItsCaseOnlyAndNamesItsLine) {
  constexpr std::string_view kText = R"(case values
set gold 12   # a comment
set text "x # \"y\""
set gpsla 0.5
restart
expect gold 12
expect not text "x"
expect gpsla 0.5
print text
case a new store
expect gold 12
print gold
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
            "text \"x # \"y\"\"\n"
            "s:11: not so; found gold is not set\n"
            "s:14: \"2\" is too much\n"
            "s:16: 0 buttons none.png are visible\n"
            "s:21: sc_btn7.png is missing\n");
  EXPECT_EQ(tally.passed, 1);
  EXPECT_EQ(tally.failed, 4);
}

}  // namespace
}  // namespace drive
