// Whole files, read and written safely.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace base {

Result<std::string> read_file(const std::filesystem::path& path);

/// Reads a regular file of at most `most_bytes`. A folder, a device, a pipe or a larger file is
/// refused without waiting on it or reading it whole.
Result<std::string> read_regular_file(const std::filesystem::path& path, std::uintmax_t most_bytes);

/// Writes beside `path` and renames, so a reader sees the old file or the new one, never a part.
/// Missing folders are made.
Status write_file(const std::filesystem::path& path, std::string_view bytes);

/// The first half of write_file: writes `path` + ".new", a file made anew, never one that was
/// there before nor the target of a link, and answers its path; the caller renames it.
Result<std::string> write_new_file(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the running program.
[[nodiscard]] std::filesystem::path program_folder();

/// A fresh folder that is removed, with its content, at the end of its scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace base
