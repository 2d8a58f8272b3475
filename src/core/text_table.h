// A screen's own texts, each under a word: a table with the columns id, ja and en.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/texts.h"

namespace tarnwick {

class TextTable {
 public:
  using Rows = std::map<std::string, Bilingual, std::less<>>;

  /// Reads the embedded table of that name.
  explicit TextTable(std::string_view file);

  /// Throws base::DataError for an id without a row.
  [[nodiscard]] const Bilingual& at(std::string_view id) const;
  [[nodiscard]] const Rows& rows() const { return rows_; }

 private:
  std::string file_;
  Rows rows_;
};

}  // namespace tarnwick
