// Where the baker reads and writes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Folders {
  /// The folders beside the running program.
  static Folders of_this_build();

  std::filesystem::path source;   ///< The top of the project.
  std::filesystem::path content;  ///< Sources of pictures, maps and sound.
  std::filesystem::path assets;   ///< Holds pictures/, maps/, audio/ and voice-packs/.
};

/// The files below `folder` whose names end with `ending`, sorted; none if it does not exist.
[[nodiscard]] std::vector<std::filesystem::path> files_below(const std::filesystem::path& folder,
                                                             std::string_view ending = "");

/// Like base::read_file and base::write_file, but a failure ends the job with base::DataError.
[[nodiscard]] std::string read(const std::filesystem::path& path);
void write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
