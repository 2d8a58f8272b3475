// The one reader of tab-separated tables: a header row, then one record a line.
//
//   static const auto items = base::read_table("core/items.tsv", [](const base::Row& row) {
//     return Item{.number = row.integer("number"), .name = row.text("name")};
//   });
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/data.h"

namespace base {

/// One record. Every getter throws DataError, naming file and line, on an unknown column or a
/// cell of the wrong form. Cells left off the end of a line are empty.
class Row {
 public:
  Row(const Line& line, const std::vector<std::string_view>& header);

  /// The cell as it stands.
  [[nodiscard]] std::string_view cell(std::string_view column) const;
  [[nodiscard]] bool has(std::string_view column) const { return !cell(column).empty(); }
  /// The cell with each "\n" turned into a line break.
  [[nodiscard]] std::string text(std::string_view column) const;
  [[nodiscard]] int integer(std::string_view column) const;
  [[nodiscard]] int integer_or(std::string_view column, int if_empty) const;
  [[nodiscard]] double real(std::string_view column) const;
  /// "yes" or "1"; "no", "0" or empty.
  [[nodiscard]] bool flag(std::string_view column) const;
  /// Numbers and ranges between spaces or commas: "1 4-6" gives 1, 4, 5, 6.
  [[nodiscard]] std::vector<int> integers(std::string_view column) const;

  /// The value that the cell's word stands for.
  template <typename T>
  [[nodiscard]] T choice(std::string_view column,
                         std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [word, value] : choices) {
      if (word == cell(column)) return value;
    }
    fail_cell(column, "is not a word this column knows");
  }

  [[nodiscard]] const Line& line() const { return line_; }
  [[noreturn]] void fail(std::string_view message) const { line_.fail(message); }

 private:
  [[noreturn]] void fail_cell(std::string_view column, std::string_view complaint) const;

  Line line_;
  const std::vector<std::string_view>* header_;
  std::vector<std::string_view> cells_;
};

/// The rows of one file, which live as long as the table.
class Table {
 public:
  explicit Table(const DataFile& file);
  /// The embedded file of that name.
  explicit Table(std::string_view name) : Table(data_file(name)) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  [[nodiscard]] auto begin() const { return rows_.begin(); }
  [[nodiscard]] auto end() const { return rows_.end(); }
  [[nodiscard]] const std::vector<std::string_view>& header() const { return header_; }

 private:
  std::vector<std::string_view> header_;
  std::vector<Row> rows_;
};

/// What `parse` makes of each row of an embedded table, in order.
template <typename Parse>
[[nodiscard]] auto read_table(std::string_view name, Parse parse) {
  std::vector<std::invoke_result_t<Parse, const Row&>> records;
  for (const Row& row : Table(name)) records.push_back(parse(row));
  return records;
}

}  // namespace base
