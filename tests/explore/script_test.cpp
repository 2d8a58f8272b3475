/*
 * Map scripts are parsed from text into commands, and a rehearsal then runs a conversation without
 * a scene and collects its effects and problems. Mistakes in form surface while parsing, as an
 * exception that names file and line. Mistakes that show only in the course of events, such as a
 * callback without a step, come back as a list of problems. The small cases build their script in
 * place; the last test rehearses every opening of the game.
 */
#include "explore/script/script.h"

#include <gmock/gmock.h>

#include "explore/script/rehearsal.h"

namespace tarnwick::script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The name given here is what error messages carry in front of the line number.
MapScript parse(std::string_view text) { return parse_script({"test.script", text}); }

/// Conversation 1, three pages long, on a map with nothing on it.
Opening bare_event() {
  // What the cases do not set keeps its default. Because no actors are set up, a command for one
  // of them is reported as a problem.
  Opening opening;
  opening.situation.map = 5;
  opening.conversation = 1;
  opening.last_page = 3;
  opening.is_event = true;
  return opening;
}

// A list of values is dealt out in order: the third member gets the third figure, 2. The pages 2,4
// are two single pages, so 3 stays empty. The number in braces counts up from the first step: 6
// gives koori2, 8 gives koori4.
TEST(Script, SpreadsListsOverFiguresAndSteps) {
  const MapScript script = parse(R"(map 5
    conversation 1
      page 2,4  order party 4 3 2 1  # a remark
    handler frost
      step 6-8  picture actor2 koori{2}.png)");

  const auto& orders = script.page(1, 4)[0].commands;
  ASSERT_EQ(orders.size(), 4U);
  EXPECT_EQ(std::get<Order>(orders[2]).who.name(), "member3");
  EXPECT_EQ(std::get<Order>(orders[2]).z, 2);
  EXPECT_THAT(script.page(1, 3), IsEmpty());
  EXPECT_EQ(std::get<Picture>(script.handlers.at("frost").at(8)[0].commands[0]).file, "koori4.png");
}

TEST(Script, SaysWhereAMistakeIs) {
  for (const std::string line :
       {"page 1 dance", "page 1 walk leader 24 0.3", "page 1 walk nobody 24,48 0.3",
        "page 1 wait 2", "page 1 face member5 up", "page 1 face party up down", "page 1 story 3 4",
        "page 1 handler absent", "page 1 end;", "page 1 if story; end", "page 3+ end", "step 1 end",
        "conversation 1"}) {
    const std::string text = "map 5\nconversation 1\n" + line;
    EXPECT_THAT([&] { parse(text); },
                testing::ThrowsMessage<base::DataError>(HasSubstr("test.script:3: ")))
        << line;
  }
}

TEST(Rehearsal, RunsOneStepForEachCallBackInTheOrderOfArrival) {
  // The second member arrives at 0.3, which runs step 0 and sends him on until 0.6 for step 1. The
  // leader arrives at 0.9 for step 2. Steps thus follow arrival, not the order in which the walks
  // were written.
  const MapScript script = parse(R"(map 5
    conversation 1
      stage   handler both; place party 24,48
      page 2  walk leader 24,192 0.9 then; walk member2 24,96 0.3 then
      page 3  warp town 4
    handler both
      step 0  walk member2 72,96 0.3 then
      step 1  story 1
      step 2  story 2; resume hidden)");
  const Rehearsal result = rehearse(bare_event(), script);

  EXPECT_THAT(result.problems, IsEmpty());
  EXPECT_EQ(result.trails.back().from, (MapPoint{24, 96}));
  EXPECT_EQ(result.all<Story>().size(), 2U);
  EXPECT_EQ(result.all<Warp>().at(0).entry, 4);
  EXPECT_THAT(result.pages_read, ElementsAre(1));
}

TEST(Rehearsal, FindsWhatWouldFreezeTheGame) {
  // Each script parses without complaint and fails only when run. In the fifth, the first wait
  // ends the handler with its resume while the second is yet to call back.
  const std::pair<std::string, std::string> cases[] = {
      {"page 1 walk leader 24,48 0.3", "never gives the taps back"},
      {"page 1 wait 1 then", "no handler"},
      {"page 1 show actor9", "actor9 is not on the map"},
      {"page 1 handler idle 1; wait 1 then", "finds no step 1"},
      {"page 1 handler idle; wait 1 then; wait 2 then", "still due"},
      {"page 1 choice 3 2\npage 2 end\npage 3 fade-in curtain 1", "never gives the taps back"},
  };
  for (const auto& [lines, complaint] : cases) {
    const std::string text = "map 5\nhandler idle\nstep 0 resume\nconversation 1\n" + lines;
    const MapScript script = parse(text);
    EXPECT_THAT(rehearse(bare_event(), script).problems, testing::Contains(HasSubstr(complaint)));
  }
}

TEST(Rehearsal, EveryConversationOfEveryMapRunsToItsEnd) {
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    for (const Opening& opening : openings(kind)) {
      // Without a script argument the rehearsal uses the game's own. A failed opening does not
      // stop the rest.
      EXPECT_THAT(rehearse(opening).problems, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace tarnwick::script
