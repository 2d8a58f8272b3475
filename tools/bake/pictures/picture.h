// The pictures that a source describes, and each one's plain SVG.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/source.h"
#include "bake/pictures/surface.h"
#include "bake/pictures/walker.h"

namespace bake::pictures {

/// One <picture>, not yet expanded. It is valid as long as its Library.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  Element element;
  Context context;
};

/// In the source's order. Throws SourceError.
[[nodiscard]] std::vector<Picture> pictures_of(const Source& source);

struct Expansion {
  /// A whole SVG document.
  std::string svg;
  /// Whether it holds something that is different in the other language.
  bool translated = false;
};

/// `language` is "ja" or "en". Throws SourceError.
[[nodiscard]] Expansion expand(const Picture& picture, const std::string& language);

/// Draws `svg`, an expansion of `picture`. Throws SourceError.
[[nodiscard]] Surface render(const Picture& picture, const std::string& svg);

/// Draws the picture `name` of the source `file`, for those who bake something else out of it.
/// `project` holds content/, and `file` is absolute or relative to it. Throws SourceError.
[[nodiscard]] Surface render_picture(const std::filesystem::path& project,
                                     const std::filesystem::path& file, const std::string& name);

}  // namespace bake::pictures
