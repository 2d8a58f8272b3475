// Checks the baked music and sound effects, and the tables of the voices.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

/// Every sound is baked, audible, unclipped and of its written length; every sound that the data
/// or the code spells out exists; and every voiced line has someone to speak it.
void check_audio(const Folders& folders, Report& report);

/// The first of these alone.
void check_baked_sounds(const Folders& folders, Report& report);

}  // namespace bake
