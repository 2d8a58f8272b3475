// `tarnwick-bake pages`: every conversation page as one table, for proofreading.
#pragma once

#include <string>

namespace bake {

/// Tab-separated, with a header row; a line break is written "\n".
[[nodiscard]] std::string pages_table();

}  // namespace bake
