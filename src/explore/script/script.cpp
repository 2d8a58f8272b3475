/*
 * Reads script files into cue sheets and keeps them for lookup by map number. `ScriptParser` goes
 * through a file line by line: a "conversation" or "handler" line opens one or more sheets, and
 * the "stage", "page" or "step" lines after it add cues to them. `map_scripts` reads all files
 * once, and the lookups answer with views or references into that store, giving an empty result
 * where nothing is written.
 */
#include "explore/script/script.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "explore/script/command_parser.h"

namespace tarnwick::script {
namespace {

/// Takes the first word off `text`.
std::string_view take_word(std::string_view& text) {
  // Without a blank, the whole text is the word and nothing is left. A leading blank would give an
  // empty word, so callers pass trimmed text.
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  text = base::trim(text.substr(word.size()));
  return word;
}

/// The numbers of a list such as "2,6-8".
std::vector<int> listed_numbers(std::string_view list, const base::Line& line) {
  constexpr int kLargest = 999;
  const NumberSet set(list, line);
  if (set.is_any()) line.fail("a number is missing");
  std::vector<int> numbers;
  for (const NumberSet::Range& range : set.ranges()) {
    // This must come before the loop, which would otherwise count through a range without an end.
    // "2,6-8" gives 2, 6, 7 and 8.
    if (range.last > kLargest) line.fail("the list has no end");
    for (int number = range.first; number <= range.last; ++number) numbers.push_back(number);
  }
  return numbers;
}

/// `text` with each "{N}" replaced by N + `count`. An empty "{}" belongs to a cycle and stays.
std::string count_up(std::string_view text, int count, const base::Line& line) {
  std::string counted;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) line.fail("a \"}\" is missing");
    const std::string_view start = text.substr(open + 1, close - open - 1);
    counted += text.substr(0, open);
    // With `count` 2, "a{5}b{}" becomes "a7b{}".
    counted += start.empty() ? "{}" : std::to_string(line.to_int(start) + count);
    text.remove_prefix(close + 1);
  }
  return counted += text;
}

Cue parse_cue(std::string_view text, const base::Line& line) {
  Cue cue{.when = {}, .commands = {}, .line = line};
  if (text.starts_with("if ")) {
    const size_t end = text.find(';');
    if (end == std::string_view::npos) line.fail("if: no command follows the condition");
    // The 3 is the length of "if ". The condition runs to the first semicolon, so it cannot
    // contain one itself.
    cue.when = parse_condition(text.substr(3, end - 3), line);
    text.remove_prefix(end + 1);
  }
  for (const std::string_view command : base::split(text, ';')) {
    parse_command(command, line, cue.commands);
  }
  return cue;
}

// Holds the state between lines: the script so far, the sheets now open and whether they belong to
// a handler. An object parses one file, because `parse` moves the script out at the end; hence the
// `&&`.
class ScriptParser {
 public:
  MapScript parse(const base::DataFile& file) && {
    for (const base::Line& line : base::lines(file)) parse_line(line);
    if (script_.map == 0) throw base::DataError(fmt::format("{}: no \"map\" line", file.name));
    // Checked only after the last line, so that a handler may be written below the conversation
    // that uses it. The line reported is the first that names it.
    for (const auto& [name, line] : handlers_used_) {
      if (!script_.handlers.contains(name)) line.fail(fmt::format("there is no handler {}", name));
    }
    return std::move(script_);
  }

 private:
  void parse_line(const base::Line& line) {
    std::string_view rest = base::trim(line.text.substr(0, line.text.find('#')));
    if (rest.empty()) return;
    const std::string_view word = take_word(rest);
    if (word == "map") {
      script_.map = line.to_int(rest);
    } else if (word == "conversation") {
      open_conversations(rest, line);
    } else if (word == "handler") {
      open_handler(rest, line);
    } else if (word == "stage" && !in_handler_) {
      add_cues({CueSheet::kStage}, rest, line);
    } else if (word == (in_handler_ ? "step" : "page")) {
      // `take_word` also shortens `rest`, so it has to run before `rest` is passed on as the text
      // of the cues.
      const std::vector<int> numbers = listed_numbers(take_word(rest), line);
      add_cues(numbers, rest, line);
    } else {
      line.fail(fmt::format("a line cannot begin with \"{}\" here", word));
    }
  }

  void open_conversations(std::string_view list, const base::Line& line) {
    in_handler_ = false;
    open_.clear();
    for (const int number : listed_numbers(list, line)) {
      const auto [sheet, is_new] = script_.conversations.try_emplace(number);
      if (!is_new) line.fail(fmt::format("conversation {} is written twice", number));
      // The address stays good while more conversations are added, since a std::map does not move
      // its entries.
      open_.push_back(&sheet->second);
    }
  }

  void open_handler(std::string_view name, const base::Line& line) {
    const auto [sheet, is_new] = script_.handlers.try_emplace(std::string(name));
    if (!is_new) line.fail(fmt::format("handler {} is written twice", name));
    in_handler_ = true;
    open_ = {&sheet->second};
  }

  void add_cues(const std::vector<int>& numbers, std::string_view text, const base::Line& line) {
    if (open_.empty()) line.fail("this line belongs to no conversation or handler");
    int count = 0;
    for (const int number : numbers) {
      // The text is parsed anew for each number because its counters differ: on pages 3-5, "{10}"
      // becomes 10, 11 and 12. Every open sheet gets a copy of the cue, after those already there
      // for that number.
      const Cue cue = parse_cue(count_up(text, count++, line), line);
      for (CueSheet* sheet : open_) sheet->by_number[number].push_back(cue);
      for (const Command& command : cue.commands) {
        if (const auto* use = std::get_if<UseHandler>(&command)) {
          handlers_used_.emplace(use->name, line);
        }
      }
    }
  }

  MapScript script_;
  std::vector<CueSheet*> open_;
  bool in_handler_ = false;
  std::map<std::string, base::Line> handlers_used_;
};

std::map<int, MapScript> read_scripts() {
  std::map<int, MapScript> scripts;
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    for (const auto& file : base::data_files(fmt::format("{}scripts/", data_folder(kind)))) {
      MapScript script = parse_script(file);
      const int map = script.map;
      // Map numbers must be unique across towns, dungeons and fields, as all scripts share one
      // table.
      if (!scripts.emplace(map, std::move(script)).second) {
        throw base::DataError(fmt::format("{}: map {} has a script already", file.name, map));
      }
    }
  }
  return scripts;
}

}  // namespace

std::span<const Cue> CueSheet::at(int number) const {
  const auto found = by_number.find(number);
  return found == by_number.end() ? std::span<const Cue>() : found->second;
}

std::span<const Cue> MapScript::page(int conversation, int page) const {
  // An unknown conversation looks the same to the caller as a page without cues.
  const auto found = conversations.find(conversation);
  return found == conversations.end() ? std::span<const Cue>() : found->second.at(page);
}

MapScript parse_script(const base::DataFile& file) { return ScriptParser().parse(file); }

const std::map<int, MapScript>& map_scripts() {
  // Built on the first call. If a file has a mistake, the exception leaves this unset and the next
  // call reads the files again.
  static const std::map<int, MapScript> scripts = read_scripts();
  return scripts;
}

const MapScript& map_script(int map) {
  static const MapScript none;
  const auto found = map_scripts().find(map);
  return found == map_scripts().end() ? none : found->second;
}

}  // namespace tarnwick::script
