// Common: music, sound effects and voices.
#include <filesystem>

#include "base/log.h"
#include "core/common.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/places.h"

namespace tarnwick {
namespace {

/// A volume setting as the loudspeaker takes it, 0 to 1.
float volume(const Store& store, const Key<int>& setting) {
  constexpr float kLoudestSetting = 10;
  // The divisor is a float, so a setting of 7 gives 0.7; whole-number division would turn every
  // setting below 10 into 0.
  return static_cast<float>(store.get(setting)) / kLoudestSetting;
}

}  // namespace

void Common::bgm_start() const {
  const Store& store = game_.store;
  // `bgm_select` ignores a name that is already the current one, so music shared by two maps plays
  // on across the change.
  bgm_select(map_music(store.get(key::lastmap), store.get(key::kai), store.get(key::story_flg)));
}

void Common::bgm_select(std::string_view name) const {
  Store& store = game_.store;
  Audio& audio = game_.platform.audio;
  base::log_debug("bgm_select {} {}", name, store.get(key::bgmname));
  if (name == kSilence) {
    audio.stop_music();
  } else if (name != store.get(key::bgmname)) {
    audio.set_music_volume(volume(store, key::bgm_volume));
    audio.play_music(name);
  }
  // The name is stored for silence too. After "0" the former tune no longer equals the stored
  // name, so asking for it again starts it afresh.
  store.set(key::bgmname, std::string(name));
  store.flush();
}

void Common::se_select(std::string_view name) const {
  game_.platform.audio.SeSelect(name, volume(game_.store, key::se_volume));
  game_.store.set(key::sename, std::string(name));
  game_.store.flush();
}

bool Common::voice_select(std::string_view id, bool play) const {
  Store& store = game_.store;
  // Stopping comes before the checks, so a call that starts nothing still ends the running clip.
  // In that case `key::voicename` keeps its old value.
  game_.platform.audio.stop_voice();
  if (!play || store.get(key::voice_cancel) == 1) return false;

  const std::string path = fmt::format("{}{}.mp3", game_.platform.writable_folder, id);
  // With the error code, a file system error counts as a missing clip instead of throwing.
  if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return false;
  game_.platform.audio.VoiceSelect(path, volume(store, key::voice_volume));
  store.set(key::voicename, std::string(id));
  store.flush();
  return true;
}

}  // namespace tarnwick
