// The check of data/dialogue/.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_dialogue(const Folders& folders, Report& report);

}  // namespace bake
