// Where this platform's text metrics put messages of one to four lines.
#pragma once

namespace tarnwick {

/// The y of the battle's message label.
[[nodiscard]] constexpr int GetBattleMesPos(int line_breaks) {
  constexpr int kOneLine = 682;
  constexpr int kPitch = 33;
  return kOneLine - kPitch * (line_breaks >= 1 && line_breaks <= 3 ? line_breaks : 4);
}

/// How far a conversation's text moves for its number of lines.
[[nodiscard]] constexpr int GetEventMesPos(int lines) {
  constexpr int kPitch = 31;
  return kPitch * (lines >= 1 && lines <= 3 ? lines - 1 : 3);
}

}  // namespace tarnwick
