// The two languages, and the catalogue of numbered texts.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "platform/store.h"

namespace tarnwick {

[[nodiscard]] bool is_english(const Store& store);

/// One of two texts, by the language setting.
[[nodiscard]] std::string in_language(const Store& store, std::string_view english,
                                      std::string_view japanese);

/// A text in both languages. The language is chosen at the moment of display.
struct Bilingual {
  std::string english;
  std::string japanese;

  [[nodiscard]] const std::string& in(const Store& store) const {
    return is_english(store) ? english : japanese;
  }
};

/// A text of data/core/texts.tsv; empty for a number without one.
[[nodiscard]] const Bilingual& catalogue_text(int number);

[[nodiscard]] inline const Bilingual& character_name(Character who) {
  return catalogue_text(number_of(who));
}

/// The title under a character's name, which changes as the story goes on.
[[nodiscard]] const std::string& character_title(const Store& store, Character who);

struct QuestTexts {
  Bilingual title;
  Bilingual about;
};

/// Empty for a number that is no quest.
[[nodiscard]] const QuestTexts& quest_texts(int quest);

/// An amount as a reward message writes it: with its digits in full width for Japanese.
[[nodiscard]] std::string intoochange(const Store& store, std::string_view text);

}  // namespace tarnwick
