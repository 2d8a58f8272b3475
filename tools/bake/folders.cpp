/*
 * Finds the project's folders from the running program's place, and turns failed reads and writes
 * into exceptions.
 */
#include "bake/folders.h"

#include <algorithm>

#include "base/data.h"
#include "base/files.h"

namespace bake {

namespace fs = std::filesystem;

Folders Folders::of_this_build() {
  // Links are resolved first, so source is looked for beside the real assets folder.
  const fs::path assets = fs::weakly_canonical(base::program_folder() / "assets");
  const fs::path source = fs::weakly_canonical(assets.parent_path() / "source");
  return {source, source / "content", assets};
}

std::vector<fs::path> files_below(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  // Without this test the iterator would throw for a missing folder.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(ending)) {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified, and hash_of_folder chains its hashes in this order.
  std::ranges::sort(files);
  return files;
}

std::string read(const fs::path& path) {
  auto bytes = base::read_file(path);
  if (!bytes) throw base::DataError(bytes.error().message);
  return std::move(*bytes);
}

void write(const fs::path& path, std::string_view bytes) {
  const base::Status status = base::write_file(path, bytes);
  if (!status) throw base::DataError(status.error().message);
}

}  // namespace bake
