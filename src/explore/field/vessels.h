// Where the party travels the field by boat or ship.
#pragma once

#include <string>
#include <vector>

#include "explore/map_tables.h"

namespace tarnwick {

/// A row of vessels.tsv.
struct Vessel : MapRow {
  std::string look;  ///< The stem of its sixteen pictures, such as "pc20".
};

[[nodiscard]] const std::vector<Vessel>& vessels();

/// Null where the party goes on foot.
[[nodiscard]] const Vessel* find_vessel(const Situation& now);

}  // namespace tarnwick
