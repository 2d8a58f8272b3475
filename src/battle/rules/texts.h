// The battle's own prompts, labels and messages.
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

#include "core/texts.h"

namespace tarnwick::battle {

/// The rows of texts.tsv by id.
[[nodiscard]] const std::map<std::string, Bilingual, std::less<>>& text_table();

/// Throws base::DataError for an id without a row.
[[nodiscard]] const Bilingual& text_pattern(std::string_view id);

}  // namespace tarnwick::battle
