#include "bake/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/data.h"
#include "base/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The rule of cmake/EmbedData.cmake: an editor's swap file or backup is not a table.
bool is_table_file(std::string_view name) {
  return !name.starts_with('.') && name.find("/.") == std::string_view::npos &&
         !name.ends_with('~');
}

/// The folder to hand to ninja, below the project where it is there.
std::string build_folder(const Folders& folders) {
  const fs::path program = base::program_folder();
  const fs::path below = program.lexically_relative(folders.source);
  return below.empty() || *below.begin() == ".." ? program.string() : below.string();
}

std::string stale(const Folders& folders, std::string_view name, std::string_view how) {
  return fmt::format(
      "data/{} {} since tarnwick-bake was built: rebuild it with ./run or ninja -C {}", name, how,
      build_folder(folders));
}

}  // namespace

std::optional<std::string> stale_tables(const Folders& folders) {
  const fs::path data = folders.source / "data";
  if (!fs::is_directory(data)) return std::nullopt;

  std::vector<std::string> found;
  for (const fs::path& file : files_below(data)) {
    std::string name = file.lexically_relative(data).generic_string();
    if (is_table_file(name)) found.push_back(std::move(name));
  }
  std::ranges::sort(found);
  std::vector<base::DataFile> held(base::data_files().begin(), base::data_files().end());
  std::ranges::sort(held, {}, &base::DataFile::name);

  // Both lists in the order of their names: the first name that is not in both, or whose text
  // differs, is the first difference.
  auto disk = found.begin();
  auto built = held.begin();
  while (disk != found.end() || built != held.end()) {
    if (built == held.end() || (disk != found.end() && *disk < built->name)) {
      return stale(folders, *disk, "is new");
    }
    if (disk == found.end() || built->name < *disk) {
      return stale(folders, built->name, "has been removed");
    }
    const auto text = base::read_file(data / *disk);
    if (!text || *text != built->text) return stale(folders, *disk, "has changed");
    ++disk;
    ++built;
  }
  return std::nullopt;
}

}  // namespace bake
