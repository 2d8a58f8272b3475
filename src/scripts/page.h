// One page of a conversation: what the message window shows at one step.
#pragma once

#include <string>

namespace tarnwick {

/// A default-made page is the cleared page, which a look-up answers when it has no such step.
struct Page {
  /// Lines are broken by "  \n", which is as long as one Japanese character (three bytes).
  std::string japanese;
  /// Lines are broken by "\n".
  std::string english;
  int speaker = 0;     ///< Text number of the name plate; 0 shows none.
  int portrait = 0;    ///< Number of the picture "pc_event%d.png"; 0 shows none.
  int expression = 0;  ///< Number of the overlay "face<portrait>_%d.png"; 0 shows none.
  std::string voice;   ///< Name of the voice clip; empty stops the clip that is playing.
  std::string music;   ///< Middle of "bgm_%s.mp3"; empty keeps the music and "0" stops it.

  [[nodiscard]] const std::string& text(bool in_english) const {
    return in_english ? english : japanese;
  }

  /// A scene break is a placeholder on which the scene hides the window.
  [[nodiscard]] bool is_break() const { return english == "-" && japanese == "−"; }

  bool operator==(const Page&) const = default;
};

}  // namespace tarnwick
