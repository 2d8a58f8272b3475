/*
 * Gathers the clips to be spoken with their Japanese text, the story's first, then the quiz's.
 */
#include "bake/voices/lines.h"

#include <set>

#include "base/table.h"
#include "core/texts.h"
#include "facilities/quiz/questions.h"
#include "scripts/library.h"

namespace bake {
namespace {

/// A clip that serves two pages speaks the first of them.
void add_story_lines(std::vector<SpokenLine>& lines) {
  std::set<std::string> seen;
  tarnwick::for_each_step([&](auto, int, const auto&, const tarnwick::Step& step) {
    const tarnwick::Page& page = step.page;
    // Pages without a voice are skipped. The insertion fails when an earlier step already named
    // the clip, so the later page's text is dropped.
    if (page.voice.empty() || !seen.insert(page.voice).second) return;
    lines.push_back({page.voice, page.japanese});
  });
}

void add_quiz_lines(std::vector<SpokenLine>& lines) {
  for (const base::Row& row : base::Table("voices/host.tsv")) {
    // The text column, where the row has one, holds the number of a catalogue text; otherwise the
    // row carries its words itself.
    lines.push_back({row.text("clip"), row.has("text")
                                           ? tarnwick::catalogue_text(row.integer("text")).japanese
                                           : row.text("words")});
  }
  for (const tarnwick::quiz::Question& question : tarnwick::quiz::all_questions()) {
    lines.push_back({question.text_clip(), question.text});
    lines.push_back({question.praise_clip(), question.praise});
    lines.push_back({question.explanation_clip(), question.explanation});
  }
}

}  // namespace

std::vector<SpokenLine> all_lines() {
  std::vector<SpokenLine> lines;
  add_story_lines(lines);
  add_quiz_lines(lines);
  return lines;
}

}  // namespace bake
