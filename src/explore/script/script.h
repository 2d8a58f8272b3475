// A map's script: what its conversations and their handlers do on the screen.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "base/data.h"
#include "explore/condition.h"
#include "explore/script/command.h"

namespace tarnwick::script {

/// One line of a script. A command that names several figures has become one command for each.
struct Cue {
  Condition when;
  std::vector<Command> commands;
  base::Line line;
};

/// The cues of a conversation's pages or of a handler's steps.
struct CueSheet {
  /// The number under which a conversation keeps its `stage` lines.
  static constexpr int kStage = 0;

  std::map<int, std::vector<Cue>> by_number;

  /// Empty for a page or step that does nothing.
  [[nodiscard]] std::span<const Cue> at(int number) const;
};

struct MapScript {
  int map = 0;
  std::map<int, CueSheet> conversations;
  std::map<std::string, CueSheet, std::less<>> handlers;

  [[nodiscard]] std::span<const Cue> page(int conversation, int page) const;
  [[nodiscard]] std::span<const Cue> stage(int conversation) const {
    return page(conversation, CueSheet::kStage);
  }
};

/// Throws base::DataError, with file and line, at the first mistake.
[[nodiscard]] MapScript parse_script(const base::DataFile& file);

/// The scripts of all maps by map number, read when first asked for.
[[nodiscard]] const std::map<int, MapScript>& map_scripts();

/// An empty script for a map that has none.
[[nodiscard]] const MapScript& map_script(int map);

}  // namespace tarnwick::script
