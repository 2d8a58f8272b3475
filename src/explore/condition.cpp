/*
 * Turns text such as "story=3 door=1" into a condition and tests it against a situation. Terms
 * become number sets for story, entry and area, or named flags whose values are looked up at each
 * test.
 */
#include "explore/condition.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/slot_keys.h"
#include "platform/store.h"

namespace tarnwick {
namespace {

bool is_blank(std::string_view text) { return text.empty() || text == "-"; }

int flag_value(const Situation& now, std::string_view name) {
  // Without a store every flag counts as 0, so a term such as door=0 still holds.
  if (!now.store) return 0;
  // With a slot set, a key that `saved::find` knows is read from that slot's copy; other names
  // fall through to the live value.
  if (const SavedKey* saved = now.slot != 0 ? saved::find(name) : nullptr) {
    // A slot copies numbers and flags only.
    return std::visit(
        []<typename Stored>(const Stored& value) {
          if constexpr (std::is_arithmetic_v<Stored>) {
            return static_cast<int>(value);
          } else {
            return 0;
          }
        },
        value_of(*now.store, slot_copy(*saved, now.slot)));
  }
  return now.store->get(Key<int>{name, kAnyValue<int>});
}

}  // namespace

bool Condition::holds(const Situation& now) const {
  if (!story.contains(now.story) || !entry.contains(now.entry) || !area.contains(now.area)) {
    return false;
  }
  // True when there are no flags.
  return std::ranges::all_of(
      flags, [&now](const Flag& flag) { return flag.values.contains(flag_value(now, flag.key)); });
}

Condition parse_condition(std::string_view text, const base::Line& line) {
  Condition condition;
  if (is_blank(text)) return condition;
  for (const std::string_view term : base::words(text)) {
    const auto sides = base::split(term, '=');
    // The count is tested first, as the sides are indexed next.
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
      // A repeated flag adds a further test, whereas a repeated story, entry or area replaces the
      // earlier set.
      condition.flags.push_back({std::string(sides[0]), values});
    }
  }
  return condition;
}

}  // namespace tarnwick
