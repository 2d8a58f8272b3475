// Plays the sound font's instruments with FluidSynth, one at a time, dry and in mono.
#pragma once

#include <fluidsynth/types.h>

#include <memory>
#include <span>
#include <string_view>

#include "bake/audio/band.h"
#include "bake/audio/wave.h"

namespace bake {

/// For one thread at a time.
class Synthesiser {
 public:
  /// Throws base::DataError when the sound font is not installed.
  Synthesiser();

  /// The first `seconds` of a MIDI file whose notes are all on its first channel.
  [[nodiscard]] Wave play(const Instrument& instrument, std::string_view midi, double seconds);
  /// Keys held down together for `seconds`, and their dying away.
  [[nodiscard]] Wave strike(const Instrument& instrument, std::span<const int> keys,
                            double seconds);

 private:
  struct Unshared {};
  explicit Synthesiser(Unshared);

  void take_up(const Instrument& instrument);
  void record(Wave& wave, double seconds);

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
  int font_ = 0;
};

}  // namespace bake
