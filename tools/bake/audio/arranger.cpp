/*
 * Turns a tune into ABC notation for a single player and has abc2midi compile it to MIDI. Each
 * pass over a section adds one line per bar: a line written in the tune, an accompaniment spelled
 * from a figure's steps over the bar's chords, or a rest while the player sits out. A list of
 * source places grows in step with the ABC text, so that a complaint about a line of ABC can be
 * raised at the line of the tune behind it.
 */
#include "bake/audio/arranger.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <numeric>

#include "bake/folders.h"
#include "bake/process.h"
#include "base/files.h"
#include "base/text.h"

namespace bake {
namespace {

using Kind = Figure::Kind;

// Controller 64 is the sustain pedal in MIDI: 0 releases it and 127 presses it.
constexpr std::string_view kPedalUp = "[I:MIDI=control 64 0]";
constexpr std::string_view kPedalDown = "[I:MIDI=control 64 127]";

/// Every note carries its accidental, so that it is right in any key.
std::string spell(int key) {
  constexpr std::array kNames = {"=C", "^C", "=D", "^D", "=E", "=F",
                                 "^F", "=G", "^G", "=A", "^A", "=B"};
  constexpr int kMiddleOctave = 5;
  // Key 60, middle C, gives 0 and is written "=C". Key 48 gives -1 and "=C,", key 72 gives 1 and
  // "=c", and key 84 gives 2 and "=c'".
  const int octaves = key / kOctave - kMiddleOctave;
  std::string note = kNames[static_cast<size_t>(key % kOctave)];
  if (octaves <= 0) return note.append(static_cast<size_t>(-octaves), ',');
  note[1] = static_cast<char>(std::tolower(note[1]));
  return note.append(static_cast<size_t>(octaves - 1), '\'');
}

/// A step of a figure over one chord.
std::string spell(std::string_view step, const Figure& figure, const Chord& chord) {
  if (step == ".") return "z";
  std::string notes;
  if (figure.kind == Kind::kDrums) {
    for (const std::string_view key : base::split(step, '+')) notes += spell(*base::parse_int(key));
  } else {
    for (const int key : chord.keys(step[0], figure.pitch)) notes += spell(key);
  }
  return "[" + notes + "]";
}

/// One bar of a figure. A note held over a change of chord is struck again on the new one.
std::string accompany(const Figure& figure, const Figure::Bar& steps,
                      const std::vector<Chord>& chords, int eighths_per_bar) {
  const size_t step_ticks = kTicksPerBar / steps.size();
  const size_t chord_ticks = kTicksPerBar / chords.size();
  // A "." counts as struck, since a rest must end the note before it. Only "-" lets a note run on.
  const auto is_struck = [&](size_t tick) {
    return tick % step_ticks == 0 && steps[tick / step_ticks] != "-";
  };
  const auto is_change = [&](size_t tick) {
    return figure.kind != Kind::kDrums && tick % chord_ticks == 0;
  };

  std::string bar;
  // A bar that opens with "-" starts as a rest, because no step is carried over from the bar
  // before.
  std::string_view step = ".";
  for (size_t start = 0, end = 1; start < kTicksPerBar; start = end++) {
    while (end < kTicksPerBar && !is_struck(end) && !is_change(end)) ++end;
    if (is_struck(start)) step = steps[start / step_ticks];
    // The pedal is renewed at each chord, even under a rest or a held step, so that the old
    // harmony does not ring into the new one.
    if (figure.kind == Kind::kPedalledChords && is_change(start)) {
      bar.append(kPedalUp).append(kPedalDown);
    }
    // The bar's 48 ticks last `eighths_per_bar` eighths, so `length` / 48 is the note's length in
    // eighths. In a bar of 6 eighths, 6 ticks give 36/48, written as 3/4.
    const int length = static_cast<int>(end - start) * eighths_per_bar;
    const int common = std::gcd(length, kTicksPerBar);
    bar += fmt::format("{}{}/{} ", spell(step, figure, chords[start / chord_ticks]),
                       length / common, kTicksPerBar / common);
  }
  return bar;
}

WrittenBar played_bar(const Tune& tune, const Pass& pass, size_t index, const Player& player) {
  const Section& section = tune.sections.at(pass.section);
  const Figure& figure = *player.figure;
  // The rest also lifts the pedal, or the last chord would sound on through the bars that the
  // player sits out.
  if (std::ranges::count(pass.players, player) == 0) {
    return {pass.line, fmt::format("{}z{}", kPedalUp, tune.eighths_per_bar), {}};
  }
  if (figure.kind == Kind::kTune) return section.tune[index];
  if (figure.kind == Kind::kSecond) return section.second[index];
  // Written kinds have no bars, so they must have returned by now: the remainder would divide by
  // zero.
  const Figure::Bar& steps = figure.bars[index % figure.bars.size()];
  return {
      pass.line, accompany(figure, steps, section.tune[index].chords, tune.eighths_per_bar), {}};
}

std::string heading(const Tune& tune, const Player& player) {
  constexpr int kAccent = 7;
  // Only written lines have no bars. For a chord figure the pitch is its lowest key, which must
  // not be taken for a transposition.
  const bool written = player.figure->bars.empty();
  const int velocity = player.instrument->velocity;
  return fmt::format(
      "X:1\nT:part\n%%propagate-accidentals octave\n{}%%MIDI transpose {}\n%%MIDI beat {} {} {} "
      "2\n",
      tune.header, written ? player.figure->pitch : 0, velocity + kAccent, velocity,
      velocity - kAccent);
}

}  // namespace

std::string arrange(const Tune& tune, const Player& player) {
  std::string abc = heading(tune, player);
  // Where each line of `abc` comes from. The first is number 1.
  std::vector<base::Line> origins(base::split(abc, '\n').size(), tune.passes.front().line);
  for (const Pass& pass : tune.passes) {
    for (size_t index = 0; index < tune.sections.at(pass.section).tune.size(); ++index) {
      const WrittenBar bar = played_bar(tune, pass, index, player);
      abc += bar.notes + "|\n";
      origins.push_back(bar.line);
    }
  }
  // A closing bar of rest lifts the pedal at the end. It gets no entry in `origins`, so a
  // complaint about it is put down to the last entry.
  abc += fmt::format("{}z{}|\n", kPedalUp, tune.eighths_per_bar);

  const base::TemporaryFolder scratch;
  const auto source = scratch.path() / "part.abc";
  const auto midi = scratch.path() / "part.mid";
  write(source, abc);
  const std::string output = run_program({"abc2midi", source, "-o", midi});
  for (const std::string_view message : base::split(output, '\n')) {
    size_t number = 0;
    // Picks 12 out of "Error in line-char 12-3 : text". The first word may be anything, so a
    // warning in this form counts as well; other output is skipped.
    if (std::sscanf(std::string(message).c_str(), "%*s in line-char %zu", &number) != 1) continue;
    origins[std::min(number, origins.size() - 1)].fail(
        base::trim(base::split(message, ':').back()));
  }
  return read(midi);
}

}  // namespace bake
