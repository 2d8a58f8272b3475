/*
 * Tests chord reading by itself, then the whole way from text to sound. The fixture writes small
 * tunes and sound descriptions into a temporary project, bakes them to MP3 and either decodes the
 * result to measure it or compares the problems reported. The sound check reads the baked files,
 * so a bake has to come before it.
 */
#include "bake/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "bake/audio/codec.h"
#include "bake/checks/audio.h"
#include "base/files.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Chords are spelled upwards from G3, key 55. C gives 55, 60, 64 and Am 57, 60, 64, so only one
// note moves between them, while G7 leaves out its G. For D/F# the step R gives the bass, not D: F
// sharp at 66, as 54 would lie below G3.
TEST(Harmony, ChordsKeepTheirCommonNotesAndFollowTheBass) {
  const int g3 = *parse_note("G3");
  const struct {
    const char* symbol;
    char step;
    std::vector<int> keys;
  } cases[] = {
      {"C", 'C', {55, 60, 64}}, {"Am", 'C', {57, 60, 64}}, {"G7", 'C', {59, 62, 65}},
      {"Cb", 'R', {59}},        {"D/F#", 'R', {66}},       {"D/F#", 'F', {74}},
      {"Bm7b5", 'F', {65}},     {"Am", 'T', {72}},         {"Ebsus4", 'G', {56}},
  };
  for (const auto& [symbol, step, keys] : cases) {
    EXPECT_EQ(Chord::parse(symbol)->keys(step, g3), keys) << symbol << step;
  }
  // The last two fail at the bass: a slash needs a note after it, and that note takes no chord
  // quality.
  for (const char* symbol : {"", "H", "Cmaj", "C/", "C/Gm"}) EXPECT_FALSE(Chord::parse(symbol));
}

class AudioBake : public testing::Test {
 protected:
  // The tunes name instruments and figures, so the temporary project gets the real tables of this
  // build.
  AudioBake() {
    for (const char* table : {"music/instruments.tsv", "music/figures.tsv"}) {
      write(folders_.content / table, read(Folders::of_this_build().content / table));
    }
  }

  /// Line 6 of the file is `play`, and line 9 `bars`. A bar lasts two seconds.
  void tune(const std::string& name, const std::string& play, const std::string& bars) {
    write(
        folders_.content / "music" / (name + ".abc"),
        fmt::format("X:1\nT:Test\nM:4/4\nL:1/8\nQ:1/4=120\n%%play {}\nK:D\nP:A\n{}\n", play, bars));
  }
  void sounds(const std::string& name, const std::string& text) {
    write(folders_.content / "sounds" / (name + ".sounds"), text);
  }
  // Each call starts a fresh report, so the answer holds the problems of this one step and none
  // from an earlier bake.
  std::vector<std::string> problems_of(void (*step)(const Folders&, Report&)) {
    Report report;
    step(folders_, report);
    return report.problems();
  }

  // Declared before folders_, whose initialiser asks it for its path; members are initialised in
  // this order.
  base::TemporaryFolder root_;
  Folders folders_ = {root_.path(), root_.path() / "content", root_.path() / "assets"};
};

/// How strongly a frequency sounds in the left channel over half a second.
double strength(const Wave& wave, double hertz, double from) {
  double sine = 0;
  double cosine = 0;
  for (size_t index = wave.samples_in(from); index < wave.samples_in(from + 0.5); index += 2) {
    // Left and right samples alternate, so the frame is index / 2 and the usual factor of 2 in the
    // angle cancels out.
    const double angle = M_PI * hertz * static_cast<double>(index) / wave.rate;
    sine += wave.samples[index] * std::sin(angle);
    cosine += wave.samples[index] * std::cos(angle);
  }
  // Taking sine and cosine together makes the result independent of the phase at which the note
  // starts.
  return std::hypot(sine, cosine);
}

TEST_F(AudioBake, ALoopPlaysItsChordsInTimeAndRingsOverItsSeam) {
  // Rests leave the chords alone to be heard. D lasts from 0 to 2 seconds, Dm from 2 to 3 and D
  // from 3 to 4, so each window below lies inside one chord, told apart by its third: F sharp or
  // F.
  tune("chords", "A epiano:pad", R"("D"z8 | "Dm"z4 "D"z4 |)");
  tune("late", "A flute:tune", R"("D"z8 | "D"z4 A4 |)");
  ASSERT_THAT(problems_of(bake_audio), IsEmpty());

  constexpr double kF = 349.2;
  constexpr double kFSharp = 370;
  const Wave chords = decode(folders_.assets / "audio/chords.mp3");
  EXPECT_EQ(chords.frames(), 4 * kSampleRate);
  EXPECT_NEAR(loudness(chords, Measure::kWhole), -23, 1);
  EXPECT_GT(strength(chords, kFSharp, 0.4), 4 * strength(chords, kF, 0.4));
  EXPECT_GT(strength(chords, kF, 2.4), 4 * strength(chords, kFSharp, 2.4));
  EXPECT_GT(strength(chords, kFSharp, 3.4), 4 * strength(chords, kF, 3.4));

  const Wave late = decode(folders_.assets / "audio/late.mp3");
  // The A is written for the last second only. Hearing it at 0, and hardly at 2.4, shows that its
  // tail was laid over the start of the loop.
  EXPECT_GT(strength(late, 440, 0), 30 * strength(late, 440, 2.4));
  // The second sample from the end is the last of the left channel; a large step from it to the
  // first would click at each repeat.
  EXPECT_NEAR(late.samples.front(), late.samples[late.samples.size() - 2], peak(late) / 4);
}

TEST_F(AudioBake, AMistakeIsReportedWithItsLine) {
  tune("short_bar", "A flute:tune", "\"D\"D8 |\n\"D\"D7 |\n\"D\"D8 |");
  tune("chord", "A flute:tune", R"("Dx"D8 |)");
  tune("chordless", "A flute:tune", "D8 |");
  tune("player", "A kazoo:tune", R"("D"D8 |)");
  tune("section", "B flute:tune", R"("D"D8 |)");
  tune("second", "A flute:second", R"("D"D8 |)");
  sounds("setting", "sound a\n  sine hz=440 loud=3\n");
  sounds("range", "sound b\n  contrabass notes=C8\n");
  EXPECT_THAT(
      problems_of(bake_audio),
      testing::UnorderedElementsAre(HasSubstr("short_bar.abc:10:"), HasSubstr("chord.abc:9:"),
                                    HasSubstr("chordless.abc:9:"), HasSubstr("player.abc:6:"),
                                    HasSubstr("section.abc:6:"), HasSubstr("second.abc:6:"),
                                    HasSubstr("setting.sounds:2:"), HasSubstr("range.sounds:2:")));
}

TEST_F(AudioBake, TheCheckFindsMissingSilentAndClippingFiles) {
  // Hush has no line that makes a sound, yet the check must accept its silence; beep is blamed for
  // the same below.
  sounds("all", "sound hush length=0.2\nsound beep level=20\n  square hz=300\n");
  ASSERT_THAT(problems_of(bake_audio), IsEmpty());
  EXPECT_THAT(problems_of(check_baked_sounds), IsEmpty());

  const auto beep = folders_.assets / "audio/beep.mp3";
  Wave wave = decode(beep);
  // The factors act on the same wave in turn, so zero has to come last: nothing could be doubled
  // after it.
  for (const auto& [factor, complaint] : {std::pair{2.0F, "clips"}, {0.0F, "is silent"}}) {
    amplify(wave, factor);
    write(beep, encode_mp3(wave, Quality::kFull));
    EXPECT_THAT(problems_of(check_baked_sounds), ElementsAre(HasSubstr(complaint)));
  }
  std::filesystem::remove(beep);
  EXPECT_THAT(problems_of(check_baked_sounds), ElementsAre(HasSubstr("is missing")));
}

}  // namespace
}  // namespace bake
