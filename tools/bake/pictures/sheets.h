// Contact sheets: many baked pictures side by side under their names, for looking them over.
#pragma once

#include <filesystem>
#include <string>

#include "bake/folders.h"

namespace bake::pictures {

/// Writes sheet-1.png, sheet-2.png, ... into `directory` and prints their paths.
/// `names` is empty for all pictures, or holds shell patterns between commas, which match a name
/// with or without its language folder. `zoom` is empty or a factor.
void write_sheets(const Folders& folders, const std::filesystem::path& directory,
                  const std::string& names, const std::string& zoom);

}  // namespace bake::pictures
