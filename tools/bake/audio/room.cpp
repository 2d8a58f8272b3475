#include "bake/audio/room.h"

#include <array>
#include <cmath>

namespace bake {
namespace {

// A Schroeder reverberator. The delays, in samples, are primes, so that no echoes coincide.
constexpr std::array<size_t, 6> kEchoDelays = {1201, 1327, 1451, 1567, 1693, 1831};
constexpr std::array<size_t, 3> kScatterDelays = {577, 349, 131};
constexpr size_t kSecondChannelDelay = 29;
constexpr float kFeedback = 0.86F;
constexpr float kDamping = 0.35F;  // The share of the treble that each echo loses.
constexpr float kScatter = 0.6F;
constexpr float kUnitGain = 0.22F;

/// Adds to `wet` the repeats of `dry` between two walls `delay` samples apart.
void add_echoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
  std::vector<float> line(delay);
  float dulled = 0;
  for (size_t index = 0, at = 0; index < wet.size(); ++index, at = at + 1 == delay ? 0 : at + 1) {
    wet[index] += line[at];
    dulled = line[at] * (1 - kDamping) + dulled * kDamping;
    line[at] = (index < dry.size() ? dry[index] : 0) + dulled * kFeedback + kHum;
  }
}

/// Smears each echo in time without colouring it.
void scatter(std::vector<float>& wet, size_t delay) {
  std::vector<float> line(delay);
  for (size_t index = 0, at = 0; index < wet.size(); ++index, at = at + 1 == delay ? 0 : at + 1) {
    const float delayed = line[at];
    line[at] = wet[index] + delayed * kScatter;
    wet[index] = delayed - line[at] * kScatter;
  }
}

}  // namespace

void add_reverberation(Wave& mix, const Wave& dry, float amount) {
  const auto channels = static_cast<size_t>(mix.channels);
  for (size_t channel = 0; channel < channels; ++channel) {
    const size_t offset = channel * kSecondChannelDelay;
    std::vector<float> wet(mix.frames());
    for (const size_t delay : kEchoDelays) add_echoes(dry.samples, delay + offset, wet);
    for (const size_t delay : kScatterDelays) scatter(wet, delay + offset);
    for (size_t frame = 0; frame < wet.size(); ++frame) {
      mix.samples[frame * channels + channel] += wet[frame] * kUnitGain * amount;
    }
  }
}

}  // namespace bake
