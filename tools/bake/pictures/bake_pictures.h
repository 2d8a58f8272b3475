// The `pictures` step: every source under content/pictures/ to assets/pictures/.
#pragma once

#include "bake/folders.h"
#include "bake/report.h"

namespace bake::pictures {

/// Draws the pictures whose expanded SVG has changed. One with words goes to pictures/ja/ and
/// pictures/en/ instead of pictures/.
void bake_pictures(const Folders& folders, Report& report);

}  // namespace bake::pictures
