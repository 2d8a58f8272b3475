/*
 * Checks tick by tick how a page of text is revealed.
 */
#include "core/ui/typewriter.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

// Collects the text shown after each tick; finished() is asked first, so an empty page gives none.
std::vector<std::string> ticks_of(const std::string& page) {
  Typewriter typewriter;
  typewriter.load(page);
  std::vector<std::string> shown;
  while (!typewriter.finished()) {
    typewriter.advance();
    shown.emplace_back(typewriter.shown());
  }
  return shown;
}

TEST(Typewriter, RevealsWholeCharactersAndALineBreakWithTheNextOne) {
  using testing::ElementsAre;
  EXPECT_THAT(ticks_of("a♪\n…b"), ElementsAre("a", "a♪", "a♪\n…", "a♪\n…b"));
  // Spaces before a break wait with it for the next character, but a break that ends the page gets
  // its own tick.
  EXPECT_THAT(ticks_of("港  \n町  \n"), ElementsAre("港", "港  \n町", "港  \n町  \n"));
  EXPECT_THAT(ticks_of("-"), ElementsAre("-"));
  EXPECT_THAT(ticks_of(""), ElementsAre());
}

}  // namespace
}  // namespace tarnwick
