/*
 * Looks for baked pictures and sounds under the assets folder and reports what is missing or of
 * the wrong size. A picture lies either in one shared copy in pictures, or in two, one in
 * pictures/ja and one in pictures/en. The size checks of a single picture call require_picture
 * first, so afterwards they can pass over an absent file without reporting it again.
 */
#include "bake/checks/assets.h"

#include "bake/pictures/surface.h"

namespace bake {

void require_picture(std::string_view name, std::string_view asker, const Folders& folders,
                     Report& report) {
  const auto in = [&](const char* folder) { return exists(folders.assets / folder / name); };
  // One language alone is not enough: with just the Japanese copy, the picture counts as missing.
  if (in("pictures") || (in("pictures/ja") && in("pictures/en"))) return;
  report.problem("{}: the picture {} is missing", asker, name);
}

void require_sized_picture(std::string_view name, int width, int height, std::string_view asker,
                           const Folders& folders, Report& report) {
  require_picture(name, asker, folders, report);
  // Each copy that exists is measured, so where there are two translations, both must have the
  // size.
  for (const char* folder : {"pictures", "pictures/ja", "pictures/en"}) {
    const std::filesystem::path file = folders.assets / folder / name;
    if (!exists(file)) continue;
    const pictures::PixelSize size = pictures::size_of_file(file);
    if (size == pictures::PixelSize{width, height}) continue;
    report.problem("{}: the picture {} is {} x {}, not {} x {}", asker, name, size.width,
                   size.height, width, height);
  }
}

void require_picture_within(std::string_view name, pictures::PixelSize most, std::string_view asker,
                            const Folders& folders, Report& report) {
  require_picture(name, asker, folders, report);
  const std::optional<pictures::PixelSize> size = picture_size(name, folders);
  // Without a size there is nothing to compare: neither a shared nor a Japanese copy exists, which
  // require_picture has already reported.
  if (!size || (size->width <= most.width && size->height <= most.height)) return;
  report.problem("{}: the picture {} is {} x {}, larger than {} x {}", asker, name, size->width,
                 size->height, most.width, most.height);
}

void require_one_size(const std::vector<std::string>& names, std::string_view asker,
                      const Folders& folders, Report& report) {
  std::optional<std::pair<std::string, pictures::PixelSize>> first;
  for (const std::string& name : names) {
    const std::optional<pictures::PixelSize> size = picture_size(name, folders);
    if (!size) continue;
    // The first picture that exists sets the size, not the first name. Were the first missing and
    // the next two 90 x 90 and 80 x 90, the third would be reported against the second.
    if (!first) {
      first.emplace(name, *size);
    } else if (*size != first->second) {
      report.problem("{}: the picture {} is {} x {}, unlike {} at {} x {}", asker, name,
                     size->width, size->height, first->first, first->second.width,
                     first->second.height);
    }
  }
}

std::optional<pictures::PixelSize> picture_size(std::string_view name, const Folders& folders) {
  for (const char* folder : {"pictures", "pictures/ja"}) {
    const std::filesystem::path file = folders.assets / folder / name;
    if (exists(file)) return pictures::size_of_file(file);
  }
  return std::nullopt;
}

void require_sound(std::string_view name, std::string_view asker, const Folders& folders,
                   Report& report) {
  if (exists(folders.assets / "audio" / name)) return;
  report.problem("{}: the sound {} is missing", asker, name);
}

}  // namespace bake
