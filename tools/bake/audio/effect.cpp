/*
 * Builds a sound effect from the layers of its recipe. Each layer is generated sample by sample or
 * struck on an instrument, repeated as its notes and times ask, and brought to its own loudness.
 * The mix of them then gets its reverberation, a fixed length if the recipe sets one, and its
 * final loudness. All chance comes from one generator seeded with the recipe's name, so a new name
 * or another order of layers can change the noise.
 */
#include "bake/audio/effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "bake/audio/room.h"
#include "bake/audio/synthesiser.h"
#include "base/random.h"

namespace bake {
namespace {

using Source = Layer::Source;

constexpr double kEffectLufs = -17;
constexpr double kTurn = 2 * std::numbers::pi;

/// Where a glide has got to at `progress`, 0 to 1. It moves evenly in pitch, not in hertz.
double frequency(const Glide& glide, double progress) {
  const double place = progress * static_cast<double>(glide.size() - 1);
  const auto from = static_cast<size_t>(place);
  // Catches a glide of a single frequency as well as the very end of a longer one. The glide must
  // not be empty.
  if (from + 1 >= glide.size()) return glide.back();
  // From 200 to 400 Hz, halfway is 200 * 2^0.5, about 283 Hz, and not 300.
  return glide[from] * std::pow(glide[from + 1] / glide[from], place - std::floor(place));
}

double envelope(const Layer& layer, double time) {
  // Tremolo swings the level between 0.2 and 1.
  const double beat = layer.tremolo > 0 ? 0.6 + 0.4 * std::cos(kTurn * layer.tremolo * time) : 1;
  if (time < layer.attack) return beat * std::pow(time / layer.attack, 2);
  const double decay = layer.length - layer.attack - layer.hold;
  // During the hold the quotient is above 1 and gets capped. With a length of 1, an attack of 0.1
  // and a hold of 0.3, the decay takes 0.6, and at 0.7 the level is 0.5 cubed, or 0.125.
  return beat * std::pow(std::min(1.0, (layer.length - time) / decay), 3);
}

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  double pass(double sample, double centre, double q) {
    // The tangent makes the filter peak exactly at `centre`, which must stay below half the sample
    // rate, where the tangent runs off to infinity.
    const double gain = std::tan(std::numbers::pi * centre / kSampleRate);
    const double band = (band_ + gain * (sample - low_)) / (1 + gain * (gain + 1 / q));
    low_ += 2 * gain * band;
    band_ = 2 * band - band_;
    return band;
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

/// `phase` is the place in the cycle and `step` the share of a cycle that one sample takes.
double raw_sample(Source source, double phase, double step, base::Random& random) {
  switch (source) {
    case Source::kSine:
      return std::sin(kTurn * phase);
    case Source::kSaw:
      return 2 * phase - 1;
    case Source::kSquare:
      return phase < 0.5 ? 1 : -1;
    case Source::kCrackle:
      // `step` serves as the chance of a click at each sample, so a layer at 50 Hz crackles about
      // 50 times a second, at random heights.
      return random.fraction() < step ? 2 * random.fraction() - 1 : 0;
    default:
      return 2 * random.fraction() - 1;
  }
}

Wave generate(const Layer& layer, base::Random& random) {
  constexpr double kVibratoDepth = 0.06;  // A semitone each way.
  Wave wave;
  wave.resize(layer.length);
  BandPass first;
  BandPass second;  // One filter alone would let too much hiss through.
  double phase = 0;
  for (size_t index = 0; index < wave.samples.size(); ++index) {
    const double time = static_cast<double>(index) / kSampleRate;
    const double progress = time / layer.length;
    const double wobble = 1 + kVibratoDepth * std::sin(kTurn * layer.vibrato * time);
    const double step = layer.hz.empty() ? 0 : frequency(layer.hz, progress) * wobble / kSampleRate;
    // The phase is summed up step by step rather than worked out from the time, so the wave does
    // not jump while its frequency moves.
    phase = std::fmod(phase + step, 1);
    double sample = raw_sample(layer.source, phase, step, random);
    if (!layer.band.empty()) {
      const double centre = frequency(layer.band, progress) * wobble;
      sample = second.pass(first.pass(sample, centre, layer.q), centre, layer.q);
    }
    wave.samples[index] = static_cast<float>(sample * envelope(layer, time));
  }
  return wave;
}

/// The layers of one effect.
class Studio {
 public:
  explicit Studio(std::string_view name) : random_(base::hash(name)) {}

  Wave record(const Layer& layer) {
    const size_t notes = std::max<size_t>(layer.notes.size(), 1);
    // Three notes played 2 times make 6 soundings, in the order 0 1 2 0 1 2. A layer without notes
    // counts as having one, so it sounds `times` times.
    const auto count = notes * static_cast<size_t>(layer.times);
    Wave wave;
    for (size_t index = 0; index < count; ++index) {
      const auto turn = static_cast<double>(index);
      add(wave, sound_once(layer, index % notes), turn * layer.every, amplitude(turn * layer.fade));
    }
    // Must come before the loudness is set, for no gain can bring silence up to a target.
    if (is_silent(wave)) layer.line.fail("this makes no sound");
    set_loudness(wave, kEffectLufs + layer.level, Measure::kLoudest);
    return wave;
  }

 private:
  Wave sound_once(const Layer& layer, size_t note) {
    if (layer.source != Source::kInstrument) return generate(layer, random_);
    // Made for the first layer that needs an instrument and kept for the later ones; a purely
    // generated effect does without.
    if (!synthesiser_) synthesiser_.emplace();
    return synthesiser_->strike(*layer.instrument, layer.notes[note], layer.length);
  }

  base::Random random_;
  std::optional<Synthesiser> synthesiser_;
};

}  // namespace

Wave perform(const Recipe& recipe) {
  constexpr double kFadeShare = 0.25;
  Studio studio(recipe.name);
  Wave mix;
  for (const Layer& layer : recipe.layers) add(mix, studio.record(layer), layer.at);
  if (!recipe.layers.empty()) {
    // The reverberation reads the dry sound while it adds to the mix, hence the copy. The mix is
    // first lengthened to make room for the tail.
    const Wave dry = mix;
    mix.resize(dry.seconds() + kRoomSeconds);
    add_reverberation(mix, dry, static_cast<float>(recipe.room));
    trim(mix);
  }
  // A fixed length may cut into the tail, so the sound fades over a quarter of it: 0.5 of 2
  // seconds.
  if (recipe.length > 0) {
    mix.resize(recipe.length);
    fade_out(mix, recipe.length * kFadeShare);
  }
  // Reverberation and cutting both change the loudness, so it is set after them. The peaks come
  // last, since the gain may have raised them.
  set_loudness(mix, kEffectLufs + recipe.level, Measure::kLoudest);
  limit_peaks(mix);
  return mix;
}

}  // namespace bake
