// Helpers for reading the tables of data/core/.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/table.h"
#include "core/texts.h"

namespace tarnwick {

/// The cells of the columns `prefix` + "english" and `prefix` + "japanese".
[[nodiscard]] inline Bilingual read_bilingual(const base::Row& row,
                                              const std::string& prefix = {}) {
  return {row.text(prefix + "english"), row.text(prefix + "japanese")};
}

/// What `parse` makes of each row, under the number in `column`. No number may come twice.
template <typename Parse>
[[nodiscard]] auto read_numbered(std::string_view table, std::string_view column, Parse parse) {
  std::map<int, std::invoke_result_t<Parse, const base::Row&>> records;
  for (const base::Row& row : base::Table(table)) {
    if (!records.emplace(row.integer(column), parse(row)).second) {
      row.fail("an earlier row has the same number");
    }
  }
  return records;
}

/// The record under a number, or a blank one.
template <typename Record>
[[nodiscard]] const Record& record_or_blank(const std::map<int, Record>& records, int number) {
  static const Record blank{};
  const auto found = records.find(number);
  return found == records.end() ? blank : found->second;
}

}  // namespace tarnwick
