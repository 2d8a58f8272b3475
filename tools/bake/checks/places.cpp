/*
 * Finds where a record was written by scanning the table from the top until a row matches; the
 * table is opened again on each call.
 */
#include "bake/checks/places.h"

#include <fmt/core.h>

#include "base/table.h"
#include "base/text.h"

namespace bake {
namespace {

template <typename Matches>
std::string first_place(std::string_view file, Matches matches) {
  for (const base::Row& row : base::Table(file)) {
    if (matches(row)) return row.line().place();
  }
  return std::string(file);
}

}  // namespace

std::string row_place(std::string_view file, std::string_view column, std::string_view value) {
  return first_place(file, [&](const base::Row& row) { return row.cell(column) == value; });
}

// Compares parsed numbers, not spelling, which suits columns of numbers such as item or town.
std::string row_place(std::string_view file, std::string_view column, int value) {
  return first_place(
      file, [&](const base::Row& row) { return base::parse_int(row.cell(column)) == value; });
}

}  // namespace bake
