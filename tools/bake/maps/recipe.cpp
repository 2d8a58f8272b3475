/*
 * Turns recipe text into flat lists of steps. Lines are first gathered into sections, each a
 * heading with the steps below it; themes are then indexed by name, and in the other sections a
 * step that names a theme gives way to that theme's steps. All files are read before anything is
 * expanded, so a theme may stand after its use. Words later takes the words of one step apart from
 * front to back.
 */
#include "bake/maps/recipe.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "base/text.h"

namespace bake::maps {
namespace {

/// An unindented line and the steps below it.
struct Section {
  base::Line heading;
  std::vector<std::string> words;
  std::vector<Step> steps;
};

using Themes = std::map<std::string, const Section*>;

std::vector<std::string> owned(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

// The maps named by `only` also bind the later commands of the same line, until another `only`
// replaces them: in "only a,b x 1; y 2" both x and y are for a and b.
void add_steps(Section& section, const base::Line& line, std::string_view text) {
  std::vector<std::string> only;
  for (const std::string_view command : base::split(text, ';')) {
    std::vector<std::string> words = owned(base::words(command));
    if (words.size() > 2 && words[0] == "only") {
      only = owned(base::split(words[1], ','));
      words.erase(words.begin(), words.begin() + 2);
    }
    if (!words.empty()) section.steps.push_back({line.place(), std::move(words), only});
  }
}

std::vector<Section> read_sections(std::span<const base::DataFile> files) {
  std::vector<Section> sections;
  for (const base::DataFile& file : files) {
    for (const base::Line& line : base::lines(file)) {
      const std::string_view text = line.text.substr(0, line.text.find('#'));
      if (text.starts_with(' ')) {
        if (sections.empty()) line.fail("a step needs a heading above it");
        add_steps(sections.back(), line, text);
      } else {
        sections.push_back({line, owned(base::words(text))});
        // Checked here so that later code may read words[0] and words[1] without looking.
        if (sections.back().words.size() < 2) line.fail("a heading needs a name");
      }
    }
  }
  return sections;
}

/// A step of `theme` as `call` uses it: each $name is replaced by the word given for it.
Step instance(Step step, const Section& theme, const Step& call) {
  // Word 0 of the call is the theme's name, and the heading has "theme" before that, so the
  // indices differ by one. With the heading "theme wood AT N" and the call "wood 3,4 2", $AT
  // becomes 3,4 and $N becomes 2.
  for (std::size_t i = 1; i < call.words.size(); ++i) {
    for (std::string& word : step.words) {
      word = base::replace_all(word, "$" + theme.words[i + 1], call.words[i]);
    }
  }
  step.place = fmt::format("{}: {}", call.place, step.place);
  step.only = call.only;
  return step;
}

// Appends depth first, so steps keep their written order. The name is looked up after
// substitution, which lets a theme's parameter stand for a command or for another theme.
void expand(const Step& step, const Themes& themes, int depth, std::vector<Step>& steps) {
  constexpr int kDeepest = 8;
  const auto found = themes.find(step.words[0]);
  if (found == themes.end()) return steps.push_back(step);

  const Section& theme = *found->second;
  // Steps of a recipe start at depth 0, so themes may nest nine deep; without a limit, a theme
  // that calls itself would recurse without end.
  if (depth > kDeepest) theme.heading.fail("the theme uses itself");
  if (step.words.size() + 1 != theme.words.size()) {
    throw base::DataError(
        fmt::format("{}: {} takes {} words", step.place, found->first, theme.words.size() - 2));
  }
  for (const Step& inner : theme.steps)
    expand(instance(inner, theme, step), themes, depth + 1, steps);
}

}  // namespace

std::vector<Recipe> read_recipes(std::span<const base::DataFile> files) {
  const std::vector<Section> sections = read_sections(files);
  // Points into `sections`, which therefore must not change while the themes are in use.
  Themes themes;
  for (const Section& section : sections) {
    if (section.words[0] == "theme" && !themes.emplace(section.words[1], &section).second) {
      section.heading.fail("there is already a theme of that name");
    }
  }

  std::vector<Recipe> recipes;
  for (const Section& section : sections) {
    const std::string& kind = section.words[0];
    if (kind == "theme") continue;
    Recipe recipe{section.heading.place(), {section.words.begin() + 1, section.words.end()}};
    for (const Step& step : section.steps) expand(step, themes, 0, recipe.steps);
    if (kind == "map") {
      recipes.push_back(recipe);
    } else if (kind == "each") {
      for (const std::string& map : recipe.maps)
        recipes.push_back({recipe.place, {map}, recipe.steps});
    } else {
      section.heading.fail("a heading begins with map, each or theme");
    }
  }
  return recipes;
}

bool Words::cell_follows() const { return !done() && rest_.front().find(',') != std::string::npos; }

bool Words::accept(std::string_view word) {
  if (done() || rest_.front() != word) return false;
  rest_ = rest_.subspan(1);
  return true;
}

// The reference is to the caller's string, as Words holds a view and no copy.
const std::string& Words::word() {
  if (done()) throw std::runtime_error("the step ends too soon");
  const std::string& next = rest_.front();
  rest_ = rest_.subspan(1);
  return next;
}

int Words::number() {
  const std::string& text = word();
  if (const auto value = base::parse_int(text)) return *value;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

Cell Words::cell() {
  const std::string& text = word();
  const auto halves = base::split(text, ',');
  const auto x = base::parse_int(halves.front());
  const auto y = base::parse_int(halves.back());
  // Without a comma, front and back are the same half, so "12" would pass as 12,12 if the count
  // were not checked.
  if (halves.size() == 2 && x && y) return {*x, *y};
  throw std::runtime_error(fmt::format("\"{}\" is not of the form X,Y", text));
}

std::vector<Cell> Words::cells() {
  std::vector<Cell> all{cell()};
  while (cell_follows()) all.push_back(cell());
  return all;
}

}  // namespace bake::maps
