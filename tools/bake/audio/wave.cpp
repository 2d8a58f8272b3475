/*
 * Measures waves and changes them in place: level, peaks, length and mixing. Samples of all
 * channels are interleaved in one vector, so sizes and indices here count samples, not frames, and
 * cuts must fall between frames. Setting the loudness may push peaks up, so limiting them is a
 * separate step that belongs after it.
 */
#include "bake/audio/wave.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace bake {

size_t Wave::samples_in(double seconds) const {
  // Rounding happens before the multiplication, so the result is a whole number of frames for any
  // number of channels.
  return static_cast<size_t>(std::lround(seconds * rate) * channels);
}

// Twenty decibels are a factor of ten: -20 gives 0.1 and 6 gives about 2.
float amplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float peak(const Wave& wave) {
  float highest = 0;
  for (const float sample : wave.samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

bool is_silent(const Wave& wave) {
  constexpr double kSilenceDecibels = -70;
  return peak(wave) < amplitude(kSilenceDecibels);
}

double loudness(const Wave& wave, Measure measure) {
  constexpr double kWindowSeconds = 0.4;
  constexpr double kStepSeconds = 0.05;
  const auto channels = static_cast<unsigned>(wave.channels);
  // The library's function takes the address of the pointer, which a unique_ptr does not pass to
  // its deleter.
  const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
  const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
      ebur128_init(channels, static_cast<unsigned long>(wave.rate), EBUR128_MODE_I));
  // The game plays a mono file through both speakers.
  if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);

  double result = -std::numeric_limits<double>::infinity();
  // The overall measure is built from blocks of 0.4 seconds, so a shorter wave would have none. It
  // gets its loudest moment instead, read every 0.05 seconds; an empty wave stays at minus
  // infinity.
  if (measure == Measure::kWhole && wave.seconds() > kWindowSeconds) {
    ebur128_add_frames_float(meter.get(), wave.samples.data(), wave.frames());
    ebur128_loudness_global(meter.get(), &result);
    return result;
  }
  const size_t step = wave.samples_in(kStepSeconds);
  for (size_t start = 0; start < wave.samples.size(); start += step) {
    const size_t count = std::min(step, wave.samples.size() - start);
    ebur128_add_frames_float(meter.get(), &wave.samples[start], count / channels);
    double now = 0;
    ebur128_loudness_momentary(meter.get(), &now);
    result = std::max(result, now);
  }
  return result;
}

void amplify(Wave& wave, float factor) {
  for (float& sample : wave.samples) sample *= factor;
}

void set_loudness(Wave& wave, double lufs, Measure measure) {
  // Also keeps an empty or all-zero wave from a division by zero below.
  if (is_silent(wave)) return;
  // At full scale first, or the meter might take a faint sound for a pause.
  amplify(wave, 1 / peak(wave));
  // If the meter reads -9 and -23 is wanted, the difference of -14 dB becomes a factor of about
  // 0.2.
  amplify(wave, amplitude(lufs - loudness(wave, measure)));
}

void limit_peaks(Wave& wave) {
  constexpr float kCeiling = 0.7F;
  constexpr double kAttackSeconds = 0.003;
  constexpr double kReleaseSeconds = 0.08;
  if (peak(wave) <= kCeiling) return;

  // The gain that each sample needs, spread backwards and forwards so that it never jumps.
  std::vector<float> gains;
  for (const float sample : wave.samples) {
    // A sample of 1.4 needs a gain of 0.5, and one within the ceiling keeps 1.
    gains.push_back(kCeiling / std::max(kCeiling, std::abs(sample)));
  }
  const auto spread = [&](auto first, auto last, double seconds) {
    const float slope = 1 / static_cast<float>(wave.samples_in(seconds));
    // The gain may rise by at most one slope per sample, and taking the minimum means a pass only
    // ever lowers gains, so no peak escapes. Run backwards, it eases down ahead of a peak; run
    // forwards, it recovers afterwards, from 0.5 to 1 in half the release time.
    for (float gain = 1; first != last; ++first) gain = *first = std::min(*first, gain + slope);
  };
  spread(gains.rbegin(), gains.rend(), kAttackSeconds);
  spread(gains.begin(), gains.end(), kReleaseSeconds);
  for (size_t index = 0; index < gains.size(); ++index) wave.samples[index] *= gains[index];
}

// The mix grows if the part runs past its end. Samples are added one to one, so both must have the
// same number of channels.
void add(Wave& mix, const Wave& part, double at, float factor) {
  size_t index = mix.samples_in(at);
  mix.samples.resize(std::max(mix.samples.size(), index + part.samples.size()));
  for (const float sample : part.samples) mix.samples[index++] += sample * factor;
}

void fade_out(Wave& wave, double seconds) {
  const size_t length = std::min(wave.samples_in(seconds), wave.samples.size());
  // Counts from the end, so the very last sample becomes 0. A fade over 4 samples multiplies them
  // by 0.75, 0.5, 0.25 and 0.
  for (size_t left = 0; left < length; ++left) {
    wave.samples[wave.samples.size() - 1 - left] *=
        static_cast<float>(left) / static_cast<float>(length);
  }
}

void trim(Wave& wave) {
  constexpr double kInaudibleDecibels = -50;
  const float floor = peak(wave) * amplitude(kInaudibleDecibels);
  if (floor == 0) return;
  const auto audible = [&](float sample) { return std::abs(sample) > floor; };
  auto& samples = wave.samples;
  const auto first = std::find_if(samples.begin(), samples.end(), audible) - samples.begin();
  const auto last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible) - 1;
  // Rounds down to the first sample of a frame, or a cut could swap left and right: in stereo,
  // index 7 becomes 6.
  const auto frame_start = [&](ptrdiff_t index) { return index - index % wave.channels; };
  // The end goes first, since erasing the front would shift the index of the last audible sample.
  samples.erase(samples.begin() + frame_start(last) + wave.channels, samples.end());
  samples.erase(samples.begin(), samples.begin() + frame_start(first));
}

}  // namespace bake
