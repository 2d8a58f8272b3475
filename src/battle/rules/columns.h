// The kinds of cell that the battle's tables share.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_set.h"
#include "base/table.h"

namespace tarnwick::battle {

/// Whether the cell holds something other than "-".
[[nodiscard]] inline bool given(const base::Row& row, std::string_view column) {
  return row.cell(column) != "-";
}

[[nodiscard]] inline int integer_or_none(const base::Row& row, std::string_view column) {
  return given(row, column) ? row.integer(column) : 0;
}

[[nodiscard]] inline std::string text_or_none(const base::Row& row, std::string_view column) {
  return given(row, column) ? row.text(column) : "";
}

[[nodiscard]] inline base::NumberSet number_set(const base::Row& row, std::string_view column) {
  return {row.cell(column), row.line()};
}

/// The value that `word` stands for in a list of (word, value) pairs.
template <typename Words>
[[nodiscard]] auto meaning(const base::Row& row, std::string_view word, const Words& words) {
  for (const auto& [known, value] : words) {
    if (known == word) return value;
  }
  row.fail("\"" + std::string(word) + "\" is not a word this column knows");
}

/// The record with that `number`, or null.
template <typename Record>
[[nodiscard]] const Record* find_numbered(const std::vector<Record>& table, int number) {
  const auto found = std::ranges::find(table, number, &Record::number);
  return found == table.end() ? nullptr : &*found;
}

/// The first record that `fits`, in a table whose last row is there to fit everything.
template <typename Record, typename Fits>
[[nodiscard]] const Record& first_fitting(const std::vector<Record>& table, Fits fits) {
  return *std::find_if(table.begin(), table.end() - 1, fits);
}

}  // namespace tarnwick::battle
