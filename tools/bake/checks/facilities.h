// The checks of the shops' goods, the quests, the shrine, and the facilities' pictures and sounds.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_facilities(const Folders& folders, Report& report);

}  // namespace bake
