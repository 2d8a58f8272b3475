#include "explore/condition.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "platform/store.h"

namespace tarnwick {
namespace {

bool is_blank(std::string_view text) { return text.empty() || text == "-"; }

}  // namespace

bool Condition::holds(const Situation& now) const {
  if (!story.contains(now.story) || !entry.contains(now.entry) || !area.contains(now.area)) {
    return false;
  }
  return std::ranges::all_of(flags, [&now](const Flag& flag) {
    return flag.values.contains(now.store ? now.store->get(Key<int>{flag.key, kAnyValue<int>}) : 0);
  });
}

Condition parse_condition(std::string_view text, const base::Line& line) {
  Condition condition;
  if (is_blank(text)) return condition;
  for (const std::string_view term : base::words(text)) {
    const auto sides = base::split(term, '=');
    if (sides.size() != 2 || sides[0].empty() || is_blank(sides[1])) {
      line.fail(fmt::format("\"{}\" is not of the form NAME=NUMBERS", term));
    }
    const NumberSet values(sides[1], line);
    if (sides[0] == "story") {
      condition.story = values;
    } else if (sides[0] == "entry") {
      condition.entry = values;
    } else if (sides[0] == "area") {
      condition.area = values;
    } else {
      condition.flags.push_back({std::string(sides[0]), values});
    }
  }
  return condition;
}

}  // namespace tarnwick
