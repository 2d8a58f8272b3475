/*
 * Turns a tab-separated file into rows whose cells are found by column name. The first line kept
 * by lines() becomes the header, and each later one a row that points to that header, so rows are
 * usable only while their table lives. Cells stay text until a getter parses them, so a malformed
 * number shows up only when its column is read.
 */
#include "base/table.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace base {

Row::Row(const Line& line, const std::vector<std::string_view>& header)
    : line_(line), header_(&header), cells_(split(line.text, '\t')) {
  if (cells_.size() > header.size()) {
    fail(fmt::format("{} cells, but the header has {}", cells_.size(), header.size()));
  }
  // Pads a short line with empty cells, so that any index found in the header also fits cells_.
  cells_.resize(header.size());
}

std::string_view Row::cell(std::string_view column) const {
  const auto found = std::find(header_->begin(), header_->end(), column);
  if (found == header_->end()) fail(fmt::format("the table has no column \"{}\"", column));
  return cells_[found - header_->begin()];
}

std::string Row::text(std::string_view column) const {
  return replace_all(cell(column), "\\n", "\n");
}

int Row::integer(std::string_view column) const {
  const auto value = parse_int(cell(column));
  if (!value) fail_cell(column, "is not a whole number");
  return *value;
}

// Only an empty cell takes the fallback; a malformed one still throws.
int Row::integer_or(std::string_view column, int if_empty) const {
  return has(column) ? integer(column) : if_empty;
}

double Row::real(std::string_view column) const {
  const auto value = parse_double(cell(column));
  if (!value) fail_cell(column, "is not a number");
  return *value;
}

bool Row::flag(std::string_view column) const {
  return choice<bool>(column,
                      {{"yes", true}, {"1", true}, {"no", false}, {"0", false}, {"", false}});
}

std::vector<int> Row::integers(std::string_view column) const {
  std::vector<int> numbers;
  // Kept in a variable because the words are views into it.
  const std::string list = replace_all(cell(column), ",", " ");
  for (const std::string_view word : words(list)) {
    const size_t dash = word.find('-', 1);  // Past a leading minus sign.
    const int first = line_.to_int(word.substr(0, dash));
    // For "-3-2" the dash is at 2, which gives -3 to 2.
    const int last = dash == std::string_view::npos ? first : line_.to_int(word.substr(dash + 1));
    if (last < first) fail_cell(column, "holds a range that runs backwards");
    for (int number = first; number <= last; ++number) numbers.push_back(number);
  }
  return numbers;
}

void Row::fail_cell(std::string_view column, std::string_view complaint) const {
  fail(fmt::format("{}: \"{}\" {}", column, cell(column), complaint));
}

Table::Table(const DataFile& file) {
  for (const Line& line : lines(file)) {
    // split() gives at least one piece, so this holds for the first line only.
    if (header_.empty()) {
      header_ = split(line.text, '\t');
    } else {
      rows_.emplace_back(line, header_);
    }
  }
  if (header_.empty()) throw DataError(fmt::format("{}: no header row", file.name));
}

}  // namespace base
