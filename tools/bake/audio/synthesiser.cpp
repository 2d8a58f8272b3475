#include "bake/audio/synthesiser.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <array>

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kChannel = 0;

fluid_settings_t* new_settings() {
  constexpr int kPolyphony = 64;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 1);
  fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
  for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory",
                          "synth.threadsafe-api", "player.reset-synth"}) {
    fluid_settings_setint(settings, off, 0);
  }
  return settings;
}

/// Some of the font's samples lie off centre, which wastes headroom and thumps when a note starts.
Wave centred(Wave wave) {
  constexpr double kCreep = 0.002;  // Follows what moves slower than about 15 Hz.
  double centre = 0;
  for (float& sample : wave.samples) {
    centre += (sample - centre) * kCreep + kHum;
    sample -= static_cast<float>(centre);
  }
  return wave;
}

}  // namespace

Synthesiser::Synthesiser(Unshared)
    : settings_(new_settings(), delete_fluid_settings),
      synth_(new_fluid_synth(settings_.get()), delete_fluid_synth),
      font_(fluid_synth_sfload(synth_.get(), kSoundFont, 1)) {
  if (font_ == FLUID_FAILED) throw base::DataError(fmt::format("cannot load {}", kSoundFont));
}

// Unpacking the font takes seconds, but FluidSynth shares the samples for as long as any of its
// synthesisers holds them. So the first one made is kept.
Synthesiser::Synthesiser()
    : Synthesiser([] {
        static const Synthesiser keeper(Unshared{});
        return Unshared{};
      }()) {}

Wave Synthesiser::play(const Instrument& instrument, std::string_view midi, double seconds) {
  take_up(instrument);
  const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
      new_fluid_player(synth_.get()), delete_fluid_player);
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());
  Wave wave;
  record(wave, seconds);
  return centred(std::move(wave));
}

Wave Synthesiser::strike(const Instrument& instrument, std::span<const int> keys, double seconds) {
  constexpr double kReleaseSeconds = 2;
  take_up(instrument);
  Wave wave;
  for (const int key : keys) fluid_synth_noteon(synth_.get(), kChannel, key, instrument.velocity);
  record(wave, seconds);
  fluid_synth_all_notes_off(synth_.get(), kChannel);
  record(wave, kReleaseSeconds);
  return centred(std::move(wave));
}

void Synthesiser::take_up(const Instrument& instrument) {
  fluid_synth_system_reset(synth_.get());
  if (fluid_synth_program_select(synth_.get(), kChannel, font_, instrument.bank,
                                 instrument.program) == FLUID_FAILED) {
    throw base::DataError(fmt::format("the sound font has no program {} in bank {}",
                                      instrument.program, instrument.bank));
  }
}

void Synthesiser::record(Wave& wave, double seconds) {
  const size_t start = wave.samples.size();
  wave.samples.resize(start + wave.samples_in(seconds));
  // FluidSynth adds into its buffers, so one buffer for both sides gives mono.
  std::array sides = {wave.samples.data() + start, wave.samples.data() + start};
  fluid_synth_process(synth_.get(), static_cast<int>(wave.samples.size() - start), 0, nullptr,
                      static_cast<int>(sides.size()), sides.data());
}

}  // namespace bake
