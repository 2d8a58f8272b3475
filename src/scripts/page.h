// One page of a conversation: what the message window shows at one step.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// As long as one Japanese character (three bytes), the unit in which the typewriter counts.
inline constexpr std::string_view kJapaneseLineBreak = "  \n";
inline constexpr std::string_view kJapaneseSceneBreak = "−";
inline constexpr std::string_view kEnglishSceneBreak = "-";

/// A default-made page is the cleared page, which a look-up answers when it has no such step.
struct Page {
  std::string japanese;  ///< Lines are broken by kJapaneseLineBreak.
  std::string english;   ///< Lines are broken by "\n".
  int speaker = 0;       ///< Text number of the name plate; 0 shows none.
  int portrait = 0;      ///< Number of the picture "pc_event%d.png"; 0 shows none.
  int expression = 0;    ///< Number of the overlay "face<portrait>_%d.png"; 0 shows none.
  std::string voice;     ///< Name of the voice clip; empty stops the clip that is playing.
  std::string music;     ///< Middle of "bgm_%s.mp3"; empty keeps the music and "0" stops it.
  /// Says nothing in one language or in both, on purpose: the window opens all the same. The
  /// scene does not look at it; the check holds the texts to it.
  bool unsaid = false;

  [[nodiscard]] const std::string& text(bool in_english) const {
    return in_english ? english : japanese;
  }

  /// A scene break is a placeholder on which the scene hides the window.
  [[nodiscard]] bool is_break() const { return japanese == kJapaneseSceneBreak; }

  bool operator==(const Page&) const = default;
};

}  // namespace tarnwick
