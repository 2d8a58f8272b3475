// A few rows of the maps' tables (or of another table), written with spaces between the cells
// under the header of the game's own file, for a check to read in place of the game's own.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/data.h"
#include "base/text.h"
#include "explore/map_tables.h"

namespace tarnwick {

/// A row of talk_targets.tsv that opens a conversation of one page, in area 1 of map 1 unless it
/// says otherwise.
struct TalkTargetRow {
  std::string_view when;
  int conversation = 0;
  std::string_view kind;
  int x = 0;
  int y = 0;
  int map = 1;
  int area = 1;
};

/// The rows, one a line, for TableRows. Each marker is where the game's rows put it: a notice 50 px
/// above a chest or a hidden item, a bubble 90 px above a person's feet.
inline std::string talk_target_rows(const std::vector<TalkTargetRow>& rows) {
  constexpr int kNoticeHeight = 50;
  constexpr int kBubbleHeight = 90;
  std::string text;
  for (const TalkTargetRow& row : rows) {
    const bool is_item = row.kind == "item";
    text += fmt::format("{} {} {} {} {} {} {} 1 {} {} {} -\n", row.map, row.area, row.when,
                        row.conversation, row.kind, row.x, row.y, is_item ? "notice" : "talk",
                        row.x, row.y + (is_item ? kNoticeHeight : kBubbleHeight));
  }
  return text;
}

class TableRows {
 public:
  /// Each file by its name below data/, such as "towns/people.tsv", and its rows, which follow the
  /// header of the game's own file of that name from line 2 on. No cell may hold a space, so a
  /// condition has one term.
  TableRows(std::initializer_list<std::pair<std::string, std::string>> files) {
    for (auto [name, rows] : files) {
      std::ranges::replace(rows, ' ', '\t');
      texts_.emplace(name, header_of(name) + rows);
    }
    for (const auto& [name, text] : texts_) files_.emplace(name, base::DataFile{name, text});
  }
  TableRows(const TableRows&) = delete;
  TableRows& operator=(const TableRows&) = delete;

  /// One of the files, for a table that is not one of the maps'. It lives as long as this.
  [[nodiscard]] const base::DataFile& file(std::string_view name) const {
    return files_.find(name)->second;
  }

  /// Its rows keep their places in the files, and live as long as this.
  [[nodiscard]] MapTables read(MapKind kind) const {
    return read_map_tables(kind, [this](std::string_view name) -> const base::DataFile* {
      const auto found = files_.find(name);
      return found == files_.end() ? nullptr : &found->second;
    });
  }

 private:
  /// The first line of the game's file that is no comment, with its line break.
  static std::string header_of(std::string_view name) {
    for (const std::string_view line : base::split(base::data_file(name).text, '\n')) {
      if (!line.starts_with('#')) return std::string(line) + '\n';
    }
    throw base::DataError(std::string(name) + ": has no header");
  }

  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string_view, base::DataFile, std::less<>> files_;
};

}  // namespace tarnwick
