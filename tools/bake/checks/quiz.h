// The checks of the quiz corner: its questions' form and fit, and its pictures and sounds.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

void check_quiz(const Folders& folders, Report& report);

}  // namespace bake
