// The battle's own prompts, labels and messages.
#pragma once

#include "core/text_table.h"

namespace tarnwick::battle {

[[nodiscard]] const TextTable& text_table();

}  // namespace tarnwick::battle
