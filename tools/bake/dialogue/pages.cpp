/*
 * Flattens the conversation scripts into one text table, a row for each step that for_each_step
 * visits.
 */
#include "bake/dialogue/pages.h"

#include <fmt/core.h>

#include "base/text.h"
#include "scripts/library.h"

namespace bake {

using namespace tarnwick;

std::string pages_table() {
  std::string table =
      "script\tmap\tevent\tstep\tspeaker\tportrait\texpression\tvoice\tmusic\tja\ten\n";
  for_each_step([&](Script script, int map, const Conversation& conversation, const Step& step) {
    const Page& page = step.page;
    // The values must keep the order of the header's columns. A step numbered kEveryStep is shown
    // as 1. A raw line break would split the row, so both languages have theirs replaced.
    table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", script_name(script), map,
                         conversation.number, step.number == kEveryStep ? 1 : step.number,
                         page.speaker, page.portrait, page.expression, page.voice, page.music,
                         base::replace_all(page.japanese, kJapaneseLineBreak, "\\n"),
                         base::replace_all(page.english, "\n", "\\n"));
  });
  return table;
}

}  // namespace bake
