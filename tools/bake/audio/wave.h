// Sound in memory, and the measures we take of it.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// The rate of the game's mixer. A loop at any other rate would be resampled and click at its seam.
inline constexpr int kSampleRate = 44100;

/// Added inside a filter, it keeps a dying sound away from denormal numbers, which are very slow.
inline constexpr float kHum = 1e-15F;

struct Wave {
  int channels = 1;
  int rate = kSampleRate;
  std::vector<float> samples = {};  ///< Interleaved; full scale is 1.

  [[nodiscard]] size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
  [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / rate; }
  [[nodiscard]] size_t samples_in(double seconds) const;
  /// Cuts the end off, or adds silence.
  void resize(double seconds) { samples.resize(samples_in(seconds)); }
};

/// The factor that changes a level by that many decibels.
[[nodiscard]] float amplitude(double decibels);

[[nodiscard]] float peak(const Wave& wave);
[[nodiscard]] bool is_silent(const Wave& wave);

enum class Measure {
  kWhole,    ///< Over all but the pauses: for music and speech.
  kLoudest,  ///< Of the loudest 0.4 s: for effects, which are mostly decay.
};
/// In LUFS (EBU R 128); minus infinity for silence.
[[nodiscard]] double loudness(const Wave& wave, Measure measure);

void amplify(Wave& wave, float factor);
/// Brings the wave to a loudness. Silence stays as it is.
void set_loudness(Wave& wave, double lufs, Measure measure);
/// Turns the wave down just around the peaks that the encoder might push past full scale.
void limit_peaks(Wave& wave);

/// Adds `part`, which has as many channels, from `at` seconds on; `mix` grows to hold it.
void add(Wave& mix, const Wave& part, double at = 0, float factor = 1);
/// Fades the last `seconds` to nothing.
void fade_out(Wave& wave, double seconds);
/// Drops the inaudible start and end.
void trim(Wave& wave);

}  // namespace bake
