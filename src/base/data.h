// The text files of data/, embedded in the program, and their lines.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// A mistake in our own data or content, with its place. `tarnwick-bake check` reads every file,
/// so none of these reaches a player.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A named text. Both views must outlive what is parsed from them; embedded ones live for ever.
struct DataFile {
  std::string_view name;  ///< The path below data/, such as "core/items.tsv".
  std::string_view text;
};

/// Every embedded file, sorted by name.
[[nodiscard]] std::span<const DataFile> data_files();
/// The files whose names start with `prefix`.
[[nodiscard]] std::vector<DataFile> data_files(std::string_view prefix);
/// The file of that name, or null.
[[nodiscard]] const DataFile* find_data_file(std::string_view name);
/// The file of that name; throws DataError when there is none.
[[nodiscard]] const DataFile& data_file(std::string_view name);

/// A line that knows where it came from.
struct Line {
  std::string_view file;
  int number = 0;
  std::string_view text;

  /// "FILE:LINE".
  [[nodiscard]] std::string place() const;
  /// Throws DataError with the place in front of `message`.
  [[noreturn]] void fail(std::string_view message) const;
  /// `word` as a number; fails when it is none.
  [[nodiscard]] int to_int(std::string_view word) const;
  [[nodiscard]] double to_double(std::string_view word) const;
};

/// The lines of a file, untrimmed, without the blank ones and those that start with '#'.
[[nodiscard]] std::vector<Line> lines(const DataFile& file);

}  // namespace base
