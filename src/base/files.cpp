#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace base {
namespace {

namespace fs = std::filesystem;

/// Read and write for everybody, less the umask, as the C library makes files.
constexpr mode_t kNewFileMode = 0666;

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

Result<std::string> read_regular_file(const fs::path& path, std::uintmax_t most_bytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return last_error(path);
  Result<std::string> result = Error{};
  struct stat status {};
  if (fstat(file, &status) != 0) {
    result = last_error(path);
  } else if (!S_ISREG(status.st_mode)) {
    result = Error{fmt::format("{}: not a regular file", path.string())};
  } else {
    // One byte more than allowed tells a file that grew since fstat from one that fits.
    std::string bytes(std::min<std::uintmax_t>(status.st_size, most_bytes) + 1, '\0');
    std::size_t count = 0;
    ssize_t got = 0;
    while (count < bytes.size() &&
           (got = read(file, bytes.data() + count, bytes.size() - count)) != 0) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      count += static_cast<std::size_t>(got);
      if (count == bytes.size() && count <= most_bytes) {
        bytes.resize(std::min<std::uintmax_t>(count * 2, most_bytes + 1));
      }
    }
    if (got < 0) {
      result = last_error(path);
    } else if (count > most_bytes) {
      result = Error{fmt::format("{}: larger than {} bytes", path.string(), most_bytes)};
    } else {
      bytes.resize(count);
      result = std::move(bytes);
    }
  }
  close(file);
  return result;
}

Result<std::string> write_new_file(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports a folder that could not be made.
  fs::create_directories(path.parent_path(), ignored);
  std::string draft = path.string() + ".new";
  // A draft left by a killed program, or a link planted in its place, is removed rather than
  // written through; one that is planted again between the two steps makes the open fail.
  if (unlink(draft.c_str()) != 0 && errno != ENOENT) return last_error(path);
  const int file =
      open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (file < 0) return last_error(path);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    written += static_cast<size_t>(count);
  }
  Error error = last_error(path);
  const bool closed = close(file) == 0;
  if (closed && written == bytes.size()) return draft;
  if (!closed) error = last_error(path);
  fs::remove(draft, ignored);
  return error;
}

Status write_file(const fs::path& path, std::string_view bytes) {
  const Result<std::string> draft = write_new_file(path, bytes);
  if (!draft) return draft.error();
  if (std::rename(draft->c_str(), path.c_str()) == 0) return kOk;
  const Error error = last_error(path);
  std::error_code ignored;
  fs::remove(*draft, ignored);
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
