/*
 * Reads the vessels once and takes the first row that fits the situation, so further rows that fit
 * have no effect.
 */
#include "explore/field/vessels.h"

#include "base/table.h"

namespace tarnwick {

const std::vector<Vessel>& vessels() {
  static const auto table = base::read_table("field/vessels.tsv", [](const base::Row& row) {
    return Vessel{parse_map_row(row), row.text("look")};
  });
  return table;
}

const Vessel* find_vessel(const Situation& now) {
  const auto rows = rows_for(vessels(), now);
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace tarnwick
