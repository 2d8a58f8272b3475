/*
 * Tests the proofreading of dialogue: the limits of each page, its punctuation, repeated texts and
 * the order of the voices. Nearly all of it goes through problems_of, which turns a few steps into
 * a screenplay, reads them one by one and then runs the two checks that need the conversation as a
 * whole. A step is a header line followed by its Japanese and its English text, with "|" for a
 * line break inside a page.
 */
#include "bake/dialogue/proofreader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bake/folders.h"

namespace bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> problems_of(const std::string& steps,
                                     tarnwick::Script script = tarnwick::Script::kTown,
                                     int map = 1) {
  const std::string text = "conversation 1\n" + steps;
  const tarnwick::Screenplay play({.name = "test.txt", .text = text});
  Report report;
  Proofreader proofreader(Folders::of_this_build().assets / "typeface.ttf", report);
  // The pages must all be read before check_variety, which compares them with one another.
  for (const auto& step : play.conversations().front().steps) proofreader.read(script, map, step);
  proofreader.check_variety();
  check_voice_order(play.conversations().front(), report);
  return report.problems();
}

// Repeats a whole string, because a Japanese character takes several bytes and std::string's own
// count repeats a single char.
std::string repeated(std::string_view piece, int times) {
  std::string all;
  for (int each = 0; each < times; ++each) all += piece;
  return all;
}

TEST(Proofreader, FindsEachKindOfFault) {
  EXPECT_THAT(problems_of("1 Pino sad voice=p1\n あ|い\n A|“B,” I said.|‘C'\n"), ElementsAre());
  const std::string long_english = "A wordy page, not short at all.";
  // Two full lines of 21 characters keep to the line limits, yet at three bytes a character they
  // come to 126 bytes and break the byte limit. The last two cases are opposites: one English text
  // for two Japanese ones, and two English texts for one Japanese.
  const std::pair<std::string, std::string> cases[] = {
      {"1\n あ|い|う\n A\n", "at most 2 lines"},
      {"1\n " + repeated("い", 22) + "\n A\n", "Japanese text is at most 2 lines of 21"},
      {"1\n " + repeated("い", 21) + "|" + repeated("い", 21) + "\n A\n", "123 bytes"},
      {"1\n あ\n A|B|C|D\n", "English text is at most 3 lines"},
      {"1\n あ!\n A\n", "full-width"},
      {"1\n あ\n " + std::string(30, 'W') + "\n", "too wide"},
      {"1\n 한\n A\n", "typeface lacks"},
      {"1 Mayor sad\n あ\n A\n", "needs a portrait"},
      {"1 Pino break\n", "a break has no speaker"},
      {"1 voice=p1\n あ\n A\n2 voice=p1\n い\n A\n", "already says"},
      {"1\n あ\n The same long line, twice.\n2\n い\n The same long line, twice.\n", "differ"},
      {"1\n あ\n " + long_english + "\n2\n あ\n " + long_english + " Twice.\n", "differ"}};
  for (const auto& [steps, complaint] : cases) {
    // Contains, since a page made to break one rule may break another as well.
    EXPECT_THAT(problems_of(steps), Contains(HasSubstr(complaint))) << steps;
  }
}

TEST(Proofreader, NamesTheEnglishLineOfAStraightQuote) {
  // A comment between the lines, so that the place is the text's own line and not counted from
  // the step's.
  EXPECT_THAT(problems_of("1\n あ\n A\n2 Pino\n 「い」\n # Said at the door.\n \"I\" said.\n"),
              ElementsAre("test.txt:8: English quotation marks are “ and ”, not \""));
}

TEST(Proofreader, RefusesAMarkThatTheTypefaceDrawsApartFromItsWord) {
  // A word in single quotes opens with a curly mark and closes with the straight one, which is
  // accepted; the loop below puts the curly closing mark and the prime in its place.
  EXPECT_THAT(problems_of("1\n あ\n “‘Wide' is a word,” she said.\n"), ElementsAre());
  for (const std::string mark : {"\u2019", "\u2032"}) {
    EXPECT_THAT(
        problems_of("1\n あ\n ‘Wide" + mark + " it is.\n"),
        ElementsAre(HasSubstr("test.txt:4: the typeface draws \"" + mark + "\" with a wide")))
        << mark;
  }
}

TEST(Proofreader, AnEmptyTextIsMeantOrAFault) {
  for (const std::string steps :
       {"1 Pino unsaid\n 「……」\n ~\n", "1 unsaid\n2 unsaid\n ~\n ~\n", "1\n2 Pino\n"}) {
    EXPECT_THAT(problems_of(steps), ElementsAre()) << steps;
  }
  // The first case differs from the accepted page above only in lacking "unsaid". In the last, the
  // English dots count as words, although the Japanese ones beside "~" do not.
  const std::pair<std::string, std::string> cases[] = {
      {"1 Pino\n 「……」\n ~\n", "one text is empty"},
      {"1\n ~\n Sire.\n", "one text is empty"},
      // Words where the page means to say nothing, as the guard's "Sire." once was.
      {"1 Pino unsaid\n はっ。\n Sire.\n", "marked unsaid but has words"},
      {"1 Pino unsaid\n 「……」\n “......”\n", "marked unsaid but has words"}};
  for (const auto& [steps, complaint] : cases) {
    EXPECT_THAT(problems_of(steps), ElementsAre(HasSubstr(complaint))) << steps;
  }
}

TEST(Proofreader, EachSpeakersVoicesRiseWithTheSteps) {
  const auto voiced = [](std::initializer_list<std::string_view> voices) {
    std::string steps;
    int step = 0;
    for (const std::string_view voice : voices) {
      ++step;
      steps += fmt::format("{} voice={}\n {}\n W{}\n", step, voice, repeated("あ", step), step);
    }
    return steps;
  };
  // Speakers go each their own way; a suffix goes on with its line wherever it resumes.
  EXPECT_THAT(problems_of(voiced({"p0380", "l0245", "p0381", "p0380-1", "l0246", "p0382"})),
              ElementsAre());
  // The suffixed p1273-1 does not lower the mark, so p1272 is still measured against p1273.
  EXPECT_THAT(problems_of(voiced({"p1271", "p1273", "p1273-1", "p1272"})),
              ElementsAre(HasSubstr("test.txt:11: voice p1272 comes after p1273")));
  EXPECT_THAT(problems_of(voiced({"l0010", "l0010"})), Contains(HasSubstr("already says")));
  // One clip that serves two steps says the same words at both, wherever they stand.
  EXPECT_THAT(problems_of("1 voice=d0416\n あ\n A\n2 voice=d0401\n い\n B\n"
                          "3 voice=d0416\n あ\n A\n"),
              ElementsAre());
}

TEST(Proofreader, TownspeopleSpeakTextOnly) {
  EXPECT_THAT(problems_of("1\n -\n -\n2\n あ\n A\n", tarnwick::Script::kPeople), ElementsAre());
  // A speaker and a piece of music are each refused on their own, while the same kind of page
  // without them passes above.
  for (const std::string steps : {"1 Pino\n あ\n A\n", "1 music=e01\n あ\n A\n"}) {
    EXPECT_THAT(problems_of(steps, tarnwick::Script::kPeople),
                ElementsAre(HasSubstr("townspeople have text only")))
        << steps;
  }
}

TEST(Proofreader, TheLaterDungeonsHoldJapaneseToTwentyCharactersALine) {
  const std::string twenty_one = "1\n " + repeated("い", 21) + "\n A\n";
  const std::string twenty = "1\n " + repeated("い", 20) + "\n A\n";
  using tarnwick::Script;
  // The shorter line depends on script and map together: dungeon 113 and town 114 may still have
  // 21 characters, dungeon 114 may not.
  EXPECT_THAT(problems_of(twenty_one, Script::kDungeon, 113), ElementsAre());
  EXPECT_THAT(problems_of(twenty_one, Script::kTown, 114), ElementsAre());
  EXPECT_THAT(problems_of(twenty, Script::kDungeon, 124), ElementsAre());
  for (const int dungeon : {114, 124}) {
    EXPECT_THAT(problems_of(twenty_one, Script::kDungeon, dungeon),
                ElementsAre(HasSubstr("Japanese text is at most 2 lines of 20 characters")))
        << dungeon;
  }
}

TEST(Proofreader, CountsLettersNotBytesForTheLongerPages) {
  // Twenty letters, the last an ellipsis of three bytes: a short page, which may repeat.
  const std::string twenty = "Wait, wait, wait...\xE2\x80\xA6";
  // The two pages share their English under different Japanese, which is a fault only for longer
  // pages. Nineteen plain characters and the ellipsis are 20 letters but 22 bytes, so a count of
  // bytes would take the page for longer than it is.
  EXPECT_THAT(problems_of("1\n あ\n " + twenty + "\n2\n い\n " + twenty + "\n"), ElementsAre());
}

}  // namespace
}  // namespace bake
