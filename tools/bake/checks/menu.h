// The check of data/menu/, and of the pictures and sounds of the field menu.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_menu(const Folders& folders, Report& report);

}  // namespace bake
