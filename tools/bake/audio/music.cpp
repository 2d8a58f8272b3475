#include "bake/audio/music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio/arranger.h"
#include "bake/audio/room.h"
#include "bake/audio/synthesiser.h"

namespace bake {
namespace {

// Loops lie under speech (-16 LUFS) and effects; a tune that ends has the stage to itself.
constexpr double kLoopLufs = -23;
constexpr double kEndingLufs = -19;
constexpr double kTailSeconds = kRoomSeconds + 1;
constexpr double kFadeSeconds = 1.5;

/// Adds a mono stem to the stereo mix, at the same power wherever it sits.
void seat(Wave& mix, const Wave& stem, double pan) {
  const double angle = (pan + 1) * std::numbers::pi / 4;
  const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
  const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
  for (size_t frame = 0; frame < stem.samples.size(); ++frame) {
    mix.samples[2 * frame] += stem.samples[frame] * left;
    mix.samples[2 * frame + 1] += stem.samples[frame] * right;
  }
}

/// The sound font's instruments differ by 20 dB and more, so each is measured and then set to the
/// level of its figure. That way any instrument can take any part.
Wave mix_players(const Tune& tune, double seconds) {
  constexpr double kTunePanShare = 0.4;  // Whoever has the tune steps towards the middle.
  Synthesiser synthesiser;
  Wave mix = {.channels = 2};
  mix.resize(seconds);
  Wave into_room;
  for (const Player& player : tune.players()) {
    const Instrument& instrument = *player.instrument;
    Wave stem = synthesiser.play(instrument, arrange(tune, player), seconds);
    set_loudness(stem, kLoopLufs + player.figure->level, Measure::kWhole);
    const bool leads = player.figure->kind == Figure::Kind::kTune;
    seat(mix, stem, instrument.pan * (leads ? kTunePanShare : 1));
    add(into_room, stem, 0, static_cast<float>(instrument.room));
  }
  add_reverberation(mix, into_room, 1);
  return mix;
}

void close_loop(Wave& wave, double seconds) {
  const size_t length = wave.samples_in(seconds);
  for (size_t index = length; index < wave.samples.size(); ++index) {
    wave.samples[index % length] += wave.samples[index];
  }
  wave.resize(seconds);
}

}  // namespace

Wave perform(const Tune& tune) {
  const double seconds = tune.ends_after.value_or(tune.seconds() + kTailSeconds);
  Wave mix = mix_players(tune, seconds);
  fade_out(mix, std::min(kFadeSeconds, seconds / 3));
  if (!tune.ends_after) close_loop(mix, tune.seconds());
  set_loudness(mix, tune.ends_after ? kEndingLufs : kLoopLufs, Measure::kWhole);
  limit_peaks(mix);
  return mix;
}

}  // namespace bake
