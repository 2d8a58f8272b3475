/*
 * Looks up numbered texts and picks the language from the store. Each table is read at its first
 * use and kept, so the references returned stay valid, and a number without a row gives blank
 * texts instead of an error.
 */
#include "core/texts.h"

#include <array>

#include "core/keys.h"
#include "core/tables.h"

namespace tarnwick {
namespace {

struct Titles {
  Bilingual first;
  Bilingual later;
  /// The story progress from which the later Japanese title holds; 0 for never.
  int later_from = 0;
};

const Titles& titles_of(Character who) {
  static const auto titles =
      read_numbered("core/character_titles.tsv", "character", [](const base::Row& row) {
        return Titles{read_bilingual(row), read_bilingual(row, "later_"),
                      row.integer("later_from")};
      });
  return record_or_blank(titles, number_of(who));
}

}  // namespace

bool is_english(const Store& store) { return store.get(key::english) != 0; }

std::string in_language(const Store& store, std::string_view english, std::string_view japanese) {
  return std::string(is_english(store) ? english : japanese);
}

const Bilingual& catalogue_text(int number) {
  static const auto texts = read_numbered("core/texts.tsv", "number",
                                          [](const base::Row& row) { return read_bilingual(row); });
  return record_or_blank(texts, number);
}

const std::string& character_title(const Store& store, Character who) {
  const Titles& titles = titles_of(who);
  // The two languages follow different conditions: English goes by the character's `jobchange`
  // flag, Japanese by story progress. With `later_from` at 20, the later Japanese title shows from
  // a `story_flg` of 20 on.
  const bool later = is_english(store)
                         ? store.get(key::jobchange(who))
                         : titles.later_from > 0 && store.get(key::story_flg) >= titles.later_from;
  return (later ? titles.later : titles.first).in(store);
}

const QuestTexts& quest_texts(int quest) {
  static const auto quests = read_numbered("core/quests.tsv", "quest", [](const base::Row& row) {
    return QuestTexts{read_bilingual(row), {row.text("about_english"), row.text("japanese")}};
  });
  return record_or_blank(quests, quest);
}

std::string intoochange(const Store& store, std::string_view text) {
  // Only the English setting itself keeps the digits; any other value widens them.
  if (store.get(key::english) == 1) return std::string(text);
  constexpr std::array kDigits = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string wide;
  // Going byte by byte is sound for UTF-8, where no byte of a longer character falls in the range
  // of the ASCII digits. Everything but digits passes unchanged, so "120G" becomes "１２０G".
  for (const char letter : text) {
    if (letter >= '0' && letter <= '9') {
      wide += kDigits.at(letter - '0');
    } else {
      wide += letter;
    }
  }
  return wide;
}

}  // namespace tarnwick
