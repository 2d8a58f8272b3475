// The field menu's own prompts and messages.
#pragma once

#include <fmt/core.h>

#include "core/text_table.h"

namespace tarnwick::menu {

[[nodiscard]] inline const TextTable& text_table() {
  static const TextTable table("menu/texts.tsv");
  return table;
}

/// A text in the current language with its gaps filled. It may leave the last values unused.
template <typename... Values>
[[nodiscard]] std::string text(const Store& store, std::string_view id, const Values&... values) {
  return fmt::format(fmt::runtime(text_table().at(id).in(store)), values...);
}

}  // namespace tarnwick::menu
