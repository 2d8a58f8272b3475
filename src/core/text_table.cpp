/*
 * Loads a table of texts into a map by id; a repeated id is reported at its row, and a missing one
 * by an error that names table and id.
 */
#include "core/text_table.h"

#include <fmt/core.h>

#include "base/table.h"

namespace tarnwick {

TextTable::TextTable(std::string_view file) : file_(file) {
  for (const base::Row& row : base::Table(file)) {
    const Bilingual text{row.text("en"), row.text("ja")};
    if (!rows_.emplace(row.text("id"), text).second) row.fail("this id is taken");
  }
}

const Bilingual& TextTable::at(std::string_view id) const {
  const auto found = rows_.find(id);
  if (found == rows_.end()) {
    throw base::DataError(fmt::format("{}: there is no text \"{}\"", file_, id));
  }
  return found->second;
}

}  // namespace tarnwick
