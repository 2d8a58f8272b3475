// The `voices` step: speaks lines and packs the clips as the archives that the title downloads.
#pragma once

#include <vector>

#include "bake/folders.h"
#include "bake/report.h"
#include "bake/voices/lines.h"

namespace bake {

/// Writes every pack below voice-packs/, laid out as a voice server holds them. A clip's pack
/// follows from its name alone, so a changed line has only that one pack made again.
void bake_voices(const std::vector<SpokenLine>& lines, const Folders& folders, Report& report);

}  // namespace bake
