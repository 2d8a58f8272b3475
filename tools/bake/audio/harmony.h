// Note names and chord symbols as MIDI keys, where 60 is middle C.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr int kOctave = 12;

/// The key of a name such as "C4", "F#5" or "Bb2".
[[nodiscard]] std::optional<int> parse_note(std::string_view name);

class Chord {
 public:
  /// From a symbol such as "D", "F#m7" or "C/G".
  static std::optional<Chord> parse(std::string_view symbol);

  /// The keys that a letter of an accompanying figure stands for, none of them below `floor`;
  /// empty for an unknown letter. content/music/figures.tsv explains the letters.
  [[nodiscard]] std::vector<int> keys(char letter, int floor) const;

  bool operator==(const Chord&) const = default;

 private:
  /// The chord's `count` lowest keys from `floor` up. Since every chord of a tune is laid out over
  /// the same floor, the voices move by small steps and common notes stay where they are.
  [[nodiscard]] std::vector<int> ladder(int floor, size_t count, bool with_root) const;

  int root_ = 0;  ///< Semitones above C, like bass_.
  int bass_ = 0;
  std::vector<int> intervals_;  ///< Semitones above the root, ascending from 0.
};

}  // namespace bake
