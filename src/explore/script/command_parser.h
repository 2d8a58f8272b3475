// Reads one command of a script.
#pragma once

#include <string_view>
#include <vector>

#include "base/data.h"
#include "explore/script/command.h"

namespace tarnwick::script {

/// Appends what `text` says to `commands`: one command for each figure that it names. Fails at
/// `line` when it cannot be understood.
void parse_command(std::string_view text, const base::Line& line, std::vector<Command>& commands);

}  // namespace tarnwick::script
