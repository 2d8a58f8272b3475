/*
 * Checks the text format in which conversations are written, and the conversations of the game
 * that are looked up by number. The first tests parse small scripts of their own and compare whole
 * pages, so that a field filled by mistake shows up too. The later ones call the lookup functions
 * of the game's scripts, where an empty Page stands for a page that does not exist.
 */
#include "scripts/screenplay.h"

#include <gmock/gmock.h>

#include "scripts/conversations.h"

namespace tarnwick {
namespace {

// The name is what the complaints about a mistake begin with, as in "test.txt:2:".
Screenplay parse(std::string_view text) { return Screenplay({.name = "test.txt", .text = text}); }

TEST(Screenplay, ReadsDirectionsAndBothTexts) {
  const Screenplay play = parse(R"(conversation 100
1 break music=f07
2 Ravin worried:17 voice=l0001 music=0
  あれ？|どこ？
  Huh?|Where?
3 ??? portrait=5 smile
  やあ。
  Hello.
5 Mayor
6 Pino unsaid
  「……」
  ~
)");
  EXPECT_TRUE(play.page(100, 1).is_break());
  EXPECT_EQ(play.page(100, 1).music, "f07");
  // A "|" breaks the line, and in the Japanese text two spaces go before the break. Without a
  // portrait of its own the page takes the speaker's, here 2 for speaker 2; the number after
  // "worried:" is the expression.
  EXPECT_EQ(play.page(100, 2), (Page{"あれ？  \nどこ？", "Huh?\nWhere?", 2, 2, 17, "l0001", "0"}));
  // Here the portrait is given, so it is 5 although the speaker is 20, and "smile" without a
  // number becomes expression 1.
  EXPECT_EQ(play.page(100, 3), (Page{"やあ。", "Hello.", 20, 5, 1, "", ""}));
  // A page without texts still has its speaker, 50, and so differs from a missing page.
  EXPECT_EQ(play.page(100, 5), (Page{"", "", 50, 0, 0, "", ""}));
  // "~" writes a text that is left empty, which "unsaid" says is meant.
  EXPECT_EQ(play.page(100, 6), (Page{"「……」", "", 1, 1, 0, "", "", true}));
  // Step 4 is a gap in the numbering, and the others lie before the first step or after the last.
  // None of them is an error.
  for (const int step : {-1, 0, 4, 7}) EXPECT_EQ(play.page(100, step), Page{}) << step;
  EXPECT_EQ(play.page(101, 1), Page{});
}

TEST(Screenplay, ChoosesBySubMapAndStory) {
  // Both ends of a story range belong to it, a single number means that story alone, and "end"
  // leaves the range open. A block without a story holds for any.
  const Screenplay play = parse(R"(conversation 1 sub_map=1 story=0-14
1 music=early
conversation 1 sub_map=1 story=15
1 music=once
conversation 1 sub_map=1 story=47-end
1 music=late
conversation 1 sub_map=2
1 music=indoors
)");
  // Each case is a sub map and a story. Story 16 falls between the blocks for 15 and 47, and sub
  // map 0 has no block, so both find no page and thus no music.
  const std::pair<Whereabouts, std::string> cases[] = {
      {{1, 14}, "early"}, {{1, 15}, "once"},    {{1, 16}, ""}, {{1, 47}, "late"},
      {{1, 99}, "late"},  {{2, 15}, "indoors"}, {{0, 14}, ""}};
  for (const auto& [situation, music] : cases) EXPECT_EQ(play.page(1, 1, situation).music, music);
}

TEST(Screenplay, NamesTheLineOfAMistake) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1 Pino\n", "test.txt:1: expected"},
      {"conversation 1 floor=2\n", "test.txt:1: \"floor=2\""},
      {"conversation 1\n1 Pinot\n", "test.txt:2: \"Pinot\""},
      {"conversation 1\n1 Pino sad:1\n", "test.txt:2: expression 1"},
      {"conversation 1\n1 Pino\n  はい\n", "test.txt:2: a page has"},
      {"conversation 1\n2 break\n2 break\n", "test.txt:3: the step numbers"},
      {"conversation 1 story=0-5\nconversation 1 story=5-9\n", "test.txt:2: is hidden"}};
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { parse(text); },
                testing::ThrowsMessage<base::DataError>(testing::HasSubstr(complaint)));
  }
}

TEST(Conversations, EachScriptHasItsOwnMaps) {
  EXPECT_EQ(kaiwa_field1::get_kaiwa_field(401, 1, 2, 3).music, "f03");
  // The field script knows conversation 401; asking the dungeon script for it gives an empty page
  // and does not fall back on the other.
  EXPECT_EQ(kaiwa_dungeon1::get_kaiwa_dungeon(401, 2, 3), Page{});
  EXPECT_EQ(kaiwa_town1::get_kaiwa_town(5, 100, 1), Page{});
}

TEST(Conversations, SubMapAndStoryReachTheScreenplay) {
  using kaiwa_npc1::get_kaiwa_npc;
  // The third argument is the story: the page changes between 14 and 15 and is the same at 15 and
  // 46. With 2 as the second argument there is a page at 46 and none at 47.
  EXPECT_NE(get_kaiwa_npc(1, 1, 14, 1, 1), get_kaiwa_npc(1, 1, 15, 1, 1));
  EXPECT_EQ(get_kaiwa_npc(1, 1, 15, 1, 1), get_kaiwa_npc(1, 1, 46, 1, 1));
  EXPECT_NE(get_kaiwa_npc(1, 2, 46, 1, 1), Page{});
  EXPECT_EQ(get_kaiwa_npc(1, 2, 47, 1, 1), Page{});
  EXPECT_EQ(kaiwa_field1::get_kaiwa_field(425, 6, 1, 1), Page{});
}

TEST(Conversations, SomeLinesSayNothingInEnglish) {
  struct Case {
    Page page;
    std::string_view japanese;
  };
  // Pino's silence on the field, the guard's bow to the king, and the townsperson who will not
  // answer, for three taps.
  const Case cases[] = {{kaiwa_field1::get_kaiwa_field(425, 7, 1, 1), "「……」"},
                        {kaiwa_town1::get_kaiwa_town(4, 113, 3), "はっ。"},
                        {kaiwa_npc1::get_kaiwa_npc(4, 52, 0, 3, 1), "-"},
                        {kaiwa_npc1::get_kaiwa_npc(4, 52, 0, 3, 3), ""}};
  // An empty English text alone could be a forgotten translation, so the flag is checked as well.
  // In the last case both texts are empty, and the flag is what tells the page from a missing one.
  for (const auto& [page, japanese] : cases) {
    EXPECT_EQ(page.japanese, japanese);
    EXPECT_EQ(page.english, "");
    EXPECT_TRUE(page.unsaid) << japanese;
  }
}

}  // namespace
}  // namespace tarnwick
