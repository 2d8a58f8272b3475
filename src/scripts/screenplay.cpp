/*
 * Turns a dialogue file into conversations and answers which page belongs to a step. The
 * constructor cuts the file into blocks at the headings, then each conversation into blocks at the
 * lines that are not indented, and hands each block to its parser. A mistake ends the parse
 * through `Line::fail`, which throws, so the code after a check relies on the check having held.
 * `add` refuses two conversations that could be held at once, which is why `find` may take the
 * first match.
 */
#include "scripts/screenplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "scripts/cast.h"

namespace tarnwick {
namespace {

using Lines = std::span<const base::Line>;

/// Written in place of a text that is left empty, since a blank line is no line.
constexpr std::string_view kNothingSaid = "~";

/// The parts of `word` before and after `separator`; the second is empty when there is none.
std::pair<std::string_view, std::string_view> cut(std::string_view word, char separator) {
  // Only the first separator counts: "a=b=c" gives "a" and "b=c".
  const size_t at = word.find(separator);
  if (at == std::string_view::npos) return {word, ""};
  return {word.substr(0, at), word.substr(at + 1)};
}

bool is_heading(const base::Line& line) { return line.text.starts_with("conversation "); }
bool is_text(const base::Line& line) { return line.text.starts_with(' '); }

/// Takes the first line off `lines`, with those after it for which `belongs` holds.
template <typename Predicate>
Lines take_block(Lines& lines, Predicate belongs) {
  // The first line is taken whatever it is, so `lines` must not be empty, and the callers' loops
  // get shorter by at least one line each turn.
  const Lines block(lines.begin(), std::find_if_not(lines.begin() + 1, lines.end(), belongs));
  lines = lines.subspan(block.size());
  return block;
}

/// "worried", or "worried:17" for one expression in particular.
int parse_expression(const base::Line& line, std::string_view word) {
  const auto [mood, number] = cut(word, ':');
  const std::optional<int> first = expression_of(mood);
  if (!first) line.fail(fmt::format("\"{}\" is neither a speaker nor a mood", mood));
  const int expression = number.empty() ? *first : line.to_int(number);
  // "worried:17" passes only if 17 belongs to the mood "worried"; without a number the mood's own
  // entry from `expression_of` is used.
  if (mood_of(expression) != mood) {
    line.fail(fmt::format("expression {} is not {}", expression, mood));
  }
  return expression;
}

// Called for the words of a cue from left to right, so a later word overwrites an earlier one:
// "portrait=4" has to follow the speaker, who sets a portrait too. A word that fits nothing else
// is tried as a mood, and fails there if it is none.
void apply_direction(const base::Line& line, std::string_view word, Page& page) {
  const auto [key, value] = cut(word, '=');
  if (key == "voice") {
    page.voice = value;
  } else if (key == "music") {
    page.music = value;
  } else if (key == "portrait") {
    page.portrait = line.to_int(value);
  } else if (word == "unsaid") {
    page.unsaid = true;
  } else if (word == "break") {
    page.japanese = kJapaneseSceneBreak;
    page.english = kEnglishSceneBreak;
  } else if (const Speaker* speaker = find_speaker(word)) {
    page.speaker = speaker->name_plate;
    page.portrait = speaker->portrait;
  } else {
    page.expression = parse_expression(line, word);
  }
}

/// A text line with its breaks; the lone mark kNothingSaid stands for the empty text.
std::string page_text(const base::Line& line, std::string_view line_break) {
  const std::string_view text = base::trim(line.text);
  // Compared after the trim, because the indent that marks a text line is still in front of the
  // mark.
  if (text == kNothingSaid) return {};
  return base::replace_all(text, "|", line_break);
}

Step parse_step(Lines block) {
  const base::Line& cue = block.front();
  const auto words = base::words(cue.text);
  Step step{.number = words[0] == "*" ? kEveryStep : cue.to_int(words[0]),
            .page = {},
            .line = cue,
            .english_line = cue};
  // A written 0 equals kEveryStep and would answer for the whole conversation, so only "*" may
  // produce it.
  if (words[0] != "*" && step.number < 1) cue.fail("steps count from 1");
  for (const auto word : std::span(words).subspan(1)) apply_direction(cue, word, step.page);

  const Lines texts = block.subspan(1);
  // A cue may stand alone; its page then holds just what the directions have set.
  if (texts.empty()) return step;
  if (step.page.is_break()) cue.fail("a break has no text");
  if (texts.size() != 2) cue.fail("a page has one Japanese and one English line");
  step.page.japanese = page_text(texts[0], kJapaneseLineBreak);
  step.page.english = page_text(texts[1], "\n");
  step.english_line = texts[1];
  return step;
}

Conversation parse_heading(const base::Line& line) {
  const auto words = base::words(line.text);
  // The first block of a file begins with whatever line comes first, so a file that does not open
  // with a heading is caught here.
  if (!is_heading(line) || words.size() < 2) line.fail("expected \"conversation NUMBER\"");
  Conversation conversation;
  conversation.line = line;
  conversation.number = line.to_int(words[1]);
  for (const auto word : std::span(words).subspan(2)) {
    const auto [key, value] = cut(word, '=');
    if (key == "sub_map") {
      conversation.sub_map = line.to_int(value);
    } else if (key == "story") {
      const auto [first, last] = cut(value, '-');
      conversation.first_story = line.to_int(first);
      // "story=5" gives 5 to 5 and "story=5-9" gives 5 to 9, while "story=5-end" leaves the upper
      // bound at the largest int.
      if (last == "end") continue;
      conversation.last_story = line.to_int(last.empty() ? first : last);
    } else {
      line.fail(fmt::format("\"{}\" is not a condition", word));
    }
  }
  return conversation;
}

Conversation parse_conversation(Lines block) {
  Conversation conversation = parse_heading(block.front());
  for (Lines rest = block.subspan(1); !rest.empty();) {
    Step step = parse_step(take_block(rest, is_text));
    // Equal numbers are refused too. "*" counts as 0, so it can only be the first step of its
    // conversation.
    if (!conversation.steps.empty() && step.number <= conversation.steps.back().number) {
      step.line.fail("the step numbers must rise");
    }
    conversation.steps.push_back(std::move(step));
  }
  return conversation;
}

// True if some situation would hold both. The story bounds are inclusive, so 1-5 and 5-9 overlap
// at 5, while 1-4 and 5-9 do not. A conversation without a sub-map meets those of every sub-map.
bool overlap(const Conversation& a, const Conversation& b) {
  return a.number == b.number && (!a.sub_map || !b.sub_map || a.sub_map == b.sub_map) &&
         a.first_story <= b.last_story && b.first_story <= a.last_story;
}

}  // namespace

bool Conversation::is_held_in(Whereabouts situation) const {
  return (!sub_map || sub_map == situation.sub_map) && first_story <= situation.story &&
         situation.story <= last_story;
}

const Step* Conversation::find_step(int step) const {
  const auto found = std::ranges::find_if(
      steps, [&](const Step& each) { return each.number == step || each.number == kEveryStep; });
  return found == steps.end() ? nullptr : &*found;
}

Screenplay::Screenplay(const base::DataFile& file) {
  // `rest` and the blocks cut from it are views into this vector, so it has to live until the loop
  // is done.
  const std::vector<base::Line> lines = base::lines(file);
  for (Lines rest = lines; !rest.empty();) {
    add(parse_conversation(take_block(rest, [](const auto& line) { return !is_heading(line); })));
  }
}

void Screenplay::add(Conversation conversation) {
  for (const Conversation& earlier : conversations_) {
    // Conversations may share a number as long as their sub-maps or story ranges keep them apart.
    if (overlap(earlier, conversation)) {
      conversation.line.fail(fmt::format("is hidden by {}", earlier.line.place()));
    }
  }
  conversations_.push_back(std::move(conversation));
}

const Conversation* Screenplay::find(int conversation, Whereabouts situation) const {
  const auto found = std::ranges::find_if(conversations_, [&](const Conversation& each) {
    return each.number == conversation && each.is_held_in(situation);
  });
  return found == conversations_.end() ? nullptr : &*found;
}

Page Screenplay::page(int conversation, int step, Whereabouts situation) const {
  const Conversation* held = find(conversation, situation);
  // A missing conversation and a missing step end in the same cleared page; a caller who must tell
  // them apart needs `find` and `find_step`.
  const Step* found = held ? held->find_step(step) : nullptr;
  return found ? found->page : Page{};
}

}  // namespace tarnwick
