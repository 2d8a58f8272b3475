// The device's loudspeaker: one music, overlapping effects, and one voice.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Volumes run from 0 to 1. Music and effects are named like "bgm_f01.mp3".
class Audio {
 public:
  virtual ~Audio() = default;

  /// Loops until it is stopped or replaced.
  virtual void play_music(std::string_view name) = 0;
  virtual void stop_music() = 0;
  virtual void set_music_volume(float volume) = 0;

  virtual void SeSelect(std::string_view name, float volume) = 0;

  /// Plays the clip at `path` in place of the one that is playing.
  virtual void VoiceSelect(const std::string& path, float volume) = 0;
  virtual void stop_voice() = 0;
};

}  // namespace tarnwick
