// Checks that a file which the game can ask for has been baked.
#pragma once

#include <string_view>

#include "bake/folders.h"
#include "bake/report.h"

namespace bake {

/// Reports the picture unless it exists for both languages. `asker` says who needs it.
void require_picture(std::string_view name, std::string_view asker, const Folders& folders,
                     Report& report);
/// The same, and reports it unless it has exactly that size in pixels.
void require_sized_picture(std::string_view name, int width, int height, std::string_view asker,
                           const Folders& folders, Report& report);
void require_sound(std::string_view name, std::string_view asker, const Folders& folders,
                   Report& report);

}  // namespace bake
