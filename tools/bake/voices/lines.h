// Everything in the game that is spoken.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct SpokenLine {
  std::string id;        ///< The clip's name, whose beginning picks the voice.
  std::string japanese;  ///< As it is shown. A text without words makes a silent clip.
};

/// The story's lines and the quiz host's, each clip once.
[[nodiscard]] std::vector<SpokenLine> all_lines();

}  // namespace bake
