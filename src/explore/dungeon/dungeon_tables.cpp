/*
 * Reads each of the two tables once, on first use, and keeps it for the rest of the program, so
 * pointers to its rows stay valid.
 */
#include "explore/dungeon/dungeon_tables.h"

#include <algorithm>

#include "base/table.h"

namespace tarnwick {

const std::vector<Escape>& escapes() {
  static const auto table = base::read_table("dungeons/escapes.tsv", [](const base::Row& row) {
    const auto kind = parse_map_kind(row.cell("scene"));
    // The kind is dereferenced below, so a row with an unknown scene must not get past this line.
    if (!kind) row.fail("scene: town, dungeon or field");
    return Escape{row.integer("map"), *kind, row.integer("entry"), row.line()};
  });
  return table;
}

const Escape* find_escape(int map) {
  const auto found = std::ranges::find(escapes(), map, &Escape::map);
  return found == escapes().end() ? nullptr : &*found;
}

bool is_quiet_place(const Situation& now) {
  static const auto table = base::read_table("dungeons/quiet_places.tsv", parse_map_row);
  return !rows_for(table, now).empty();
}

}  // namespace tarnwick
