/*
 * Parses the names of notes and chords, and finds the keys that a step's letter stands for over a
 * chord. A pitch is a number of semitones above C, while a key also has its octave, with middle C
 * at 60. Voices are found by climbing from a lowest key until enough notes of the chord have
 * turned up, so they stay in the same region whatever the chord.
 */
#include "bake/audio/harmony.h"

#include <algorithm>
#include <map>

#include "base/text.h"

namespace bake {
namespace {

// Semitones above the root, in rising order. The second is always the third or the fourth that
// replaces it, which the step 'G' relies on.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"sus4", {0, 5, 7}},
    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},   {"7sus4", {0, 5, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}, {"dim7", {0, 3, 6, 9}},
    {"m6", {0, 3, 7, 9}},
};

/// Takes a letter and its "#" or "b" off the front of `text`; answers its semitones above C.
std::optional<int> take_pitch(std::string_view& text) {
  constexpr std::string_view kKeyboard = "C.D.EF.G.A.B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  // The place in the string is the number of semitones: E stands at 4, F at 5.
  const int natural = static_cast<int>(kKeyboard.find(text[0]));
  text.remove_prefix(1);
  const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (shift != 0) text.remove_prefix(1);
  // This can leave the octave: "Cb" gives -1 and "B#" gives 12. So "Cb4" rightly becomes key 59,
  // one below middle C.
  return natural + shift;
}

/// How far above `key` the next note of that pitch is: 0 to 11.
int distance_up(int key, int pitch) { return ((pitch - key) % kOctave + kOctave) % kOctave; }

}  // namespace

std::optional<int> parse_note(std::string_view name) {
  const auto pitch = take_pitch(name);
  const auto octave = base::parse_int(name);
  if (!pitch || !octave) return std::nullopt;
  // "G3" gives (3 + 1) * 12 + 7 = 55.
  return (*octave + 1) * kOctave + *pitch;
}

std::optional<Chord> Chord::parse(std::string_view symbol) {
  const auto root = take_pitch(symbol);
  auto halves = base::split(symbol, '/');
  const auto kind = kChordKinds.find(halves.front());
  // In "F#m7/C#" the root is 6, "m7" is the kind and the bass is 1. take_pitch shortens the second
  // half, so anything left there, as in "C/Gm", refuses the symbol.
  const auto bass = halves.size() == 2 ? take_pitch(halves[1]) : root;
  const bool bass_is_all = halves.size() == 1 || halves[1].empty();
  if (!root || !bass || !bass_is_all || kind == kChordKinds.end()) return std::nullopt;
  Chord chord;
  chord.root_ = *root;
  chord.bass_ = *bass;
  chord.intervals_ = kind->second;
  return chord;
}

// Climbs from `floor` itself and collects `count` notes of the chord. From 55, G gives 55, 59, 62;
// G7 without its root gives 59, 62, 65.
std::vector<int> Chord::ladder(int floor, size_t count, bool with_root) const {
  std::vector<int> keys;
  for (int key = floor; keys.size() < count; ++key) {
    const int interval = distance_up(root_, key);
    if (std::ranges::count(intervals_, interval) > 0 && (with_root || interval != 0)) {
      keys.push_back(key);
    }
  }
  return keys;
}

std::vector<int> Chord::keys(char letter, int floor) const {
  constexpr int kFlatFifth = 6;
  // The lowest key at or above `floor` with the pitch of the bass: for C over a floor of 55 it is
  // 60.
  const int bass = floor + distance_up(floor, bass_);
  // The upper voices of a four-note chord leave its root to the bass.
  const bool triad = intervals_.size() == 3;
  switch (letter) {
    case 'R':
      return {bass};
    case 'M':
      return ladder(bass + 1, 1, true);
    case 'F':
      // Starting six semitones up skips the third but still finds the flat fifth of "m7b5" and
      // "dim7".
      return ladder(bass + kFlatFifth, 1, true);
    case 'O':
      return {bass + kOctave};
    case 'T':
      return ladder(bass + kOctave + 1, 1, true);
    case 'U':
      return {ladder(bass + kOctave + 1, 2, true).back()};
    case 'P':
      return {bass, ladder(bass + kFlatFifth, 1, true).front()};
    case 'G':
      return {floor + distance_up(floor, root_ + intervals_[1])};
    case 'C':
      return ladder(floor, 3, triad);
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      // Single rungs of the ladder that 'C' plays as a whole. It has three notes to the octave, so
      // 'd' is 'a' an octave higher.
      return {ladder(floor, static_cast<size_t>(letter - 'a') + 1, triad).back()};
    default:
      // No keys means an unknown letter, which is how check_step finds a bad step.
      return {};
  }
}

}  // namespace bake
