// A few rows of the maps' tables (or of another table), written with spaces between the cells, for
// a check to read in place of the game's own.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "explore/map_tables.h"

namespace tarnwick {

class TableRows {
 public:
  /// Each file by its name below data/, such as "towns/people.tsv", header first. No cell may hold
  /// a space, so a condition has one term.
  TableRows(std::initializer_list<std::pair<std::string, std::string>> files) {
    for (auto [name, text] : files) {
      std::ranges::replace(text, ' ', '\t');
      texts_.emplace(std::move(name), std::move(text));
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
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string_view, base::DataFile, std::less<>> files_;
};

}  // namespace tarnwick
