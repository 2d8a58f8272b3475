#include "base/files.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace base {
namespace {

namespace fs = std::filesystem;

Error last_error(const fs::path& path) {
  return {fmt::format("{}: {}", path.string(), std::generic_category().message(errno))};
}

}  // namespace

Result<std::string> read_file(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return last_error(path);
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (const size_t count = std::fread(block.data(), 1, block.size(), file)) {
    bytes.append(block.data(), count);
  }
  Result<std::string> result = std::move(bytes);
  if (std::ferror(file)) result = last_error(path);
  std::fclose(file);
  return result;
}

Status write_file(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a folder that could not be made.
  fs::create_directories(path.parent_path(), ignored);
  const std::string draft = path.string() + ".new";
  std::FILE* file = std::fopen(draft.c_str(), "wb");
  if (!file) return last_error(path);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  const bool closed = std::fclose(file) == 0;
  if (written && closed && std::rename(draft.c_str(), path.c_str()) == 0) return kOk;
  const Error error = last_error(path);
  fs::remove(draft, ignored);
  return error;
}

fs::path program_folder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "tarnwick-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace base
