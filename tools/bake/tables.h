// Whether the tables built into the baker are still those of the project beside it.
//
// The files of data/ are embedded at build time, so a baker that was not rebuilt after a change
// would check and lay out the game as it was, and pass where the game now fails.
#pragma once

#include <optional>
#include <string>

#include "bake/folders.h"

namespace bake {

/// What a command reads besides content/ and the baked assets.
enum class Tables {
  kUnused,
  kRead,  ///< The tables built into the program, which must then be the project's own.
};

/// One line naming the first file, in the order of their names, that is changed, new or gone in
/// `folders.source`/data/ since this program was built, and how to rebuild it. None when they
/// agree, or when there is no data/ there to compare, as beside a baker installed on its own.
/// Hidden files and backups ending in '~' are not tables, and are not embedded either.
[[nodiscard]] std::optional<std::string> stale_tables(const Folders& folders);

}  // namespace bake
