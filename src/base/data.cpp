/*
 * Looks up embedded texts by name and cuts them into lines that remember file and number, so that
 * a failed parse can name its exact place.
 */
#include "base/data.h"

#include <fmt/core.h>

#include "base/text.h"

namespace base {

std::vector<DataFile> data_files(std::string_view prefix) {
  std::vector<DataFile> found;
  for (const DataFile& file : data_files()) {
    if (file.name.starts_with(prefix)) found.push_back(file);
  }
  return found;
}

const DataFile* find_data_file(std::string_view name) {
  for (const DataFile& file : data_files()) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

const DataFile& data_file(std::string_view name) {
  const DataFile* file = find_data_file(name);
  if (!file) throw DataError(fmt::format("data/{}: no such file", name));
  return *file;
}

std::string Line::place() const { return fmt::format("{}:{}", file, number); }

void Line::fail(std::string_view message) const {
  throw DataError(fmt::format("{}: {}", place(), message));
}

int Line::to_int(std::string_view word) const {
  const auto value = parse_int(word);
  if (!value) fail(fmt::format("\"{}\" is not a whole number", word));
  return *value;
}

double Line::to_double(std::string_view word) const {
  const auto value = parse_double(word);
  if (!value) fail(fmt::format("\"{}\" is not a number", word));
  return *value;
}

std::vector<Line> lines(const DataFile& file) {
  std::vector<Line> found;
  int number = 0;
  for (const std::string_view text : split(file.text, '\n')) {
    ++number;
    const std::string_view content = trim(text);
    // Trimming only decides whether the line stays: the untrimmed text goes in, because a tab at
    // either end of a table line marks an empty cell.
    if (!content.empty() && !content.starts_with('#')) found.push_back({file.name, number, text});
  }
  return found;
}

}  // namespace base
