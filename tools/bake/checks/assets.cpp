#include "bake/checks/assets.h"

#include "bake/pictures/surface.h"

namespace bake {

void require_picture(std::string_view name, std::string_view asker, const Folders& folders,
                     Report& report) {
  const auto in = [&](const char* folder) { return exists(folders.assets / folder / name); };
  if (in("pictures") || (in("pictures/ja") && in("pictures/en"))) return;
  report.problem("{}: the picture {} is missing", asker, name);
}

void require_sized_picture(std::string_view name, int width, int height, std::string_view asker,
                           const Folders& folders, Report& report) {
  require_picture(name, asker, folders, report);
  for (const char* folder : {"pictures", "pictures/ja", "pictures/en"}) {
    const std::filesystem::path file = folders.assets / folder / name;
    if (!exists(file)) continue;
    const pictures::PixelSize size = pictures::size_of_file(file);
    if (size == pictures::PixelSize{width, height}) continue;
    report.problem("{}: the picture {} is {} x {}, not {} x {}", asker, name, size.width,
                   size.height, width, height);
  }
}

void require_sound(std::string_view name, std::string_view asker, const Folders& folders,
                   Report& report) {
  if (exists(folders.assets / "audio" / name)) return;
  report.problem("{}: the sound {} is missing", asker, name);
}

}  // namespace bake
