// The checks of the core tables, the title and the shared widgets.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_core(const Folders& folders, Report& report);

}  // namespace bake
