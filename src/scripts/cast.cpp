/*
 * Looks up speakers and portrait moods in two data tables, each read on first use and then kept.
 * One table serves find_speaker; mood_of and expression_of search the other in opposite
 * directions. Every search runs from the top, so the first matching row wins.
 */
#include "scripts/cast.h"

#include <algorithm>
#include <vector>

#include "base/table.h"

namespace tarnwick {
namespace {

struct Expression {
  int number;             ///< The second number of "face%d_%d.png".
  std::string_view mood;  ///< One word, by which writers and the picture baker know the face.
};

const std::vector<Expression>& expressions() {
  static const auto all = base::read_table("dialogue/expressions.tsv", [](const base::Row& row) {
    return Expression{.number = row.integer("expression"), .mood = row.cell("mood")};
  });
  return all;
}

}  // namespace

const Speaker* find_speaker(std::string_view name) {
  // Being static, the table outlives the call, so the returned pointer stays good.
  static const auto all = base::read_table("dialogue/speakers.tsv", [](const base::Row& row) {
    return Speaker{.name = row.cell("name"),
                   .name_plate = row.integer("name_plate"),
                   .portrait = row.integer("portrait")};
  });
  const auto found = std::ranges::find(all, name, &Speaker::name);
  return found == all.end() ? nullptr : &*found;
}

std::string_view mood_of(int expression) {
  const auto found = std::ranges::find(expressions(), expression, &Expression::number);
  return found == expressions().end() ? "" : found->mood;
}

std::optional<int> expression_of(std::string_view mood) {
  // Several numbers may share a mood; the first found is the lowest only while the file lists them
  // in ascending order.
  const auto found = std::ranges::find(expressions(), mood, &Expression::mood);
  if (found == expressions().end()) return std::nullopt;
  return found->number;
}

}  // namespace tarnwick
