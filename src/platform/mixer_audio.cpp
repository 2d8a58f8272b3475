/*
 * Plays music, effects and voice clips through SDL2_mixer. Music has a stream of its own, effects
 * take a free channel, and voices share channel 0, where a new clip replaces the last. Effects and
 * voices both end in play(), which keeps a reference to the chunk for as long as its channel may
 * sound. If the device did not open, nothing is loaded or played.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "engine/assets.h"
#include "platform/voice_clip.h"

namespace tarnwick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoiceChannel = 0;
constexpr int kChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;
/// Decoded effects up to this size (two seconds) are kept; jingles are decoded each time.
constexpr Uint32 kLargestKeptBytes = 2 * kSampleRate * kStereo * sizeof(Sint16);

using Chunk = std::shared_ptr<Mix_Chunk>;

// Truncates to the mixer's whole steps: with a maximum of 128, 0.5 gives 64, and anything above 1
// gives 128.
int to_mixer(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

Chunk decode(const std::string& path) {
  Chunk chunk(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk);
  if (!chunk) base::log_warning("{}: {}", path, Mix_GetError());
  return chunk;
}

class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(engine::Assets& assets)
      : assets_(assets),
        open_(Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) {
    if (!open_) {
      base::log_warning("playing without sound: {}", Mix_GetError());
      return;
    }
    Mix_AllocateChannels(kChannels);
    // Keeps channel 0 out of the search for a free channel, so an effect cannot cut off a voice.
    Mix_ReserveChannels(kVoiceChannel + 1);
  }

  ~MixerAudio() override {
    // Music and chunks must be freed while the mixer is still open. The members' own destructors
    // would run only after Mix_CloseAudio.
    music_.reset();
    playing_.clear();
    kept_.clear();
    if (open_) Mix_CloseAudio();
  }

  void play_music(std::string_view name) override {
    const auto& path = assets_.sound(name);
    // Freeing the old music stops it, so a name without a file leaves silence.
    music_.reset(open_ && path ? Mix_LoadMUS(path->c_str()) : nullptr);
    if (music_) Mix_PlayMusic(music_.get(), kForEver);
  }

  void stop_music() override { music_.reset(); }

  void set_music_volume(float volume) override {
    if (open_) Mix_VolumeMusic(to_mixer(volume));
  }

  void SeSelect(std::string_view name, float volume) override {
    const auto& path = assets_.sound(name);
    if (!open_ || !path) return;
    const auto kept = kept_.find(*path);
    const Chunk chunk = kept == kept_.end() ? decode(*path) : kept->second;
    // The limit is 2 * 44100 * 2 * 2 = 352800 bytes of decoded sound.
    if (chunk && chunk->alen <= kLargestKeptBytes) kept_[*path] = chunk;
    play(chunk, kAnyChannel, volume);
  }

  void VoiceSelect(const std::string& path, float volume) override {
    if (!open_) return;
    // Clips come from the network, and one of an older game may never have been checked. The
    // checked bytes are the ones decoded, so the file cannot change in between.
    const auto clip = read_voice_clip(path);
    if (!clip) return base::log_warning("{}", clip.error().message);
    // The 1 makes the loader free the SDL_RWops. The chunk has its own decoded samples, so `clip`
    // need not outlive this call.
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->data(), static_cast<int>(clip->size())), 1),
                &Mix_FreeChunk);
    if (!chunk) base::log_warning("{}: {}", path, Mix_GetError());
    play(chunk, kVoiceChannel, volume);
  }

  void stop_voice() override {
    if (open_) Mix_HaltChannel(kVoiceChannel);
  }

 private:
  void play(const Chunk& chunk, int channel, float volume) {
    std::erase_if(playing_, [](const auto& entry) { return Mix_Playing(entry.first) == 0; });
    if (!chunk) return;
    // Set at each play, because a kept chunk still has the volume of its last one.
    Mix_VolumeChunk(chunk.get(), to_mixer(volume));
    channel = Mix_PlayChannel(channel, chunk.get(), 0);
    // The channel is -1 when none is free, and the effect is then dropped. Otherwise the entry
    // replaces the channel's former chunk, which is no longer sounding there.
    if (channel >= 0) playing_[channel] = chunk;
  }

  engine::Assets& assets_;
  bool open_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, &Mix_FreeMusic};
  std::map<int, Chunk> playing_;  ///< By channel; freeing a chunk would cut it off.
  std::map<std::string, Chunk> kept_;
};

}  // namespace

std::unique_ptr<Audio> make_mixer_audio(engine::Assets& assets) {
  return std::make_unique<MixerAudio>(assets);
}

}  // namespace tarnwick
