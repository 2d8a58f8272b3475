// The checks of `tarnwick-bake check`: one function for each area of the data and content.
#pragma once

#include <string_view>
#include <vector>

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

/// The names that `check` takes, in the order in which it runs them.
[[nodiscard]] std::vector<std::string_view> check_names();

/// Runs every check, or only the one named `only`.
void check(std::string_view only, const Folders& folders, Report& report);

}  // namespace bake
