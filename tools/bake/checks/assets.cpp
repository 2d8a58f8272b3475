#include "bake/checks/assets.h"

namespace bake {

void require_picture(std::string_view name, std::string_view asker, const Folders& folders,
                     Report& report) {
  const auto in = [&](const char* folder) { return exists(folders.assets / folder / name); };
  if (in("pictures") || (in("pictures/ja") && in("pictures/en"))) return;
  report.problem("{}: the picture {} is missing", asker, name);
}

void require_sound(std::string_view name, std::string_view asker, const Folders& folders,
                   Report& report) {
  if (exists(folders.assets / "audio" / name)) return;
  report.problem("{}: the sound {} is missing", asker, name);
}

}  // namespace bake
