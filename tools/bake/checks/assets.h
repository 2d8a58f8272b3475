// Checks that a file which the game can ask for has been baked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/folders.h"
#include "bake/pictures/surface.h"
#include "bake/report.h"

namespace bake {

/// Reports the picture unless it exists for both languages. `asker` says who needs it.
void require_picture(std::string_view name, std::string_view asker, const Folders& folders,
                     Report& report);
/// The same, and reports it unless it has exactly that size in pixels.
void require_sized_picture(std::string_view name, int width, int height, std::string_view asker,
                           const Folders& folders, Report& report);
/// The same, and reports it unless it lies within that size.
void require_picture_within(std::string_view name, pictures::PixelSize most, std::string_view asker,
                            const Folders& folders, Report& report);
/// Pictures that take each other's place, as the frames of one animation: reports each that is
/// of another size than the first. Missing ones are left to the other requirements.
void require_one_size(const std::vector<std::string>& names, std::string_view asker,
                      const Folders& folders, Report& report);
/// The size of the picture, or of its Japanese version; none when it is missing.
[[nodiscard]] std::optional<pictures::PixelSize> picture_size(std::string_view name,
                                                              const Folders& folders);
void require_sound(std::string_view name, std::string_view asker, const Folders& folders,
                   Report& report);

}  // namespace bake
