#include "battle/rules/texts.h"

#include "base/table.h"

namespace tarnwick::battle {

const std::map<std::string, Bilingual, std::less<>>& text_table() {
  static const auto table = [] {
    std::map<std::string, Bilingual, std::less<>> texts;
    for (const base::Row& row : base::Table("battle/texts.tsv")) {
      const Bilingual text{row.text("en"), row.text("ja")};
      if (!texts.emplace(row.text("id"), text).second) row.fail("this id is taken");
    }
    return texts;
  }();
  return table;
}

const Bilingual& text_pattern(std::string_view id) {
  const auto found = text_table().find(id);
  if (found == text_table().end()) {
    throw base::DataError(fmt::format("battle/texts.tsv: there is no text \"{}\"", id));
  }
  return found->second;
}

}  // namespace tarnwick::battle
