/// The commands that turn the recipes of content/maps/ into tile maps.
#pragma once

#include <string>

#include "bake/folders.h"
#include "bake/report.h"

namespace bake::maps {

/// Writes every map, cover and tileset into assets/maps/, and the field's area maps.
void bake_maps(const Folders& folders, Report& report);

/// Writes NAME.png and NAME-plan.png into `folder` for each map that matches one of the patterns
/// in `names` ("town1_*,wm001").
void write_plans(const Folders& folders, const std::filesystem::path& folder,
                 const std::string& names, Report& report);

}  // namespace bake::maps
