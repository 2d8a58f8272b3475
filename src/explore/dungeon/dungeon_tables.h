// The tables that only dungeons have: where the escape spell leads, and the quiet floors.
#pragma once

#include <vector>

#include "explore/map_tables.h"

namespace tarnwick {

/// A row of escapes.tsv.
struct Escape {
  int map = 0;
  MapKind kind = MapKind::kField;  ///< `scene`.
  int entry = 0;
  base::Line line;
};

[[nodiscard]] const std::vector<Escape>& escapes();

/// Null for a dungeon that cannot be escaped.
[[nodiscard]] const Escape* find_escape(int map);

/// Whether a row of quiet_places.tsv keeps random encounters away.
[[nodiscard]] bool is_quiet_place(const Situation& now);

}  // namespace tarnwick
