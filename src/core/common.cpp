/*
 * Offers the actions that scenes share: sound, party and story changes, resting, warping, chests
 * and texts. Most actions change the store, flush it and then call the HUD hooks concerned, so a
 * hook that reads the store finds the new values. The chest methods also leave their outcome in
 * key::takara_check and return the message to show. Where the rules live elsewhere, as for the bag
 * or the gold, the methods here add the flush, the sound and the HUD call.
 */
#include "core/common.h"

#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "core/bag.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/places.h"
#include "core/reward_messages.h"
#include "core/sounds.h"
#include "core/spots.h"
#include "core/walking.h"
#include "platform/message_positions.h"

namespace tarnwick {
namespace {

constexpr engine::Fade kReturnSpellFade{3};

/// A volume setting as the loudspeaker takes it, 0 to 1.
float volume(const Store& store, const Key<int>& setting) {
  constexpr float kLoudestSetting = 10;
  return static_cast<float>(store.get(setting)) / kLoudestSetting;
}

void report_hand_over(Store& store, bool handed_over) {
  store.set(key::takara_check, handed_over);
  store.flush();
}

// A set key::nose silences one chest sound. It is cleared either way, so the next chest is heard
// again.
void play_chest_sound(Game& game) {
  if (!game.store.get(key::nose)) Common(game).se_select(sound::kChest);
  game.store.set(key::nose, false);
}

}  // namespace

void Common::bgm_start() const {
  const Store& store = game_.store;
  const int map = store.get(key::lastmap);
  const int sub_map = store.get(key::kai);
  const int story = store.get(key::story_flg);
  base::log_debug("bgm_start {} {} {}", map, sub_map, story);
  bgm_select(map_music(map, sub_map, story));
}

void Common::bgm_select(std::string_view name) const {
  Store& store = game_.store;
  Audio& audio = game_.platform.audio;
  base::log_debug("bgm_select {} {}", name, store.get(key::bgmname));
  if (name == kSilence) {
    audio.stop_music();
  } else if (name != store.get(key::bgmname)) {
    // Reached only when the name changes: asking for the music already noted neither restarts it
    // nor applies a new volume setting.
    audio.set_music_volume(volume(store, key::bgm_volume));
    audio.play_music(name);
  }
  // Silence is noted as a name too, so asking for the earlier music afterwards starts it again.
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
  // Stops the running voice before any check, so a call with `play` false, or for a voice that has
  // no file, still ends the one before.
  game_.platform.audio.stop_voice();
  if (!play || store.get(key::voice_cancel) == 1) return false;

  const std::string path = fmt::format("{}{}.mp3", game_.platform.writable_folder, id);
  // The overload with an error code answers false where the other would throw, so an unreadable
  // path counts as no voice.
  if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return false;
  base::log_debug("fname {} : {}", path, id);
  game_.platform.audio.VoiceSelect(path, volume(store, key::voice_volume));
  store.set(key::voicename, std::string(id));
  store.flush();
  return true;
}

void Common::view_init(int map) const {
  for (const auto& flow :
       {key::start_pos, key::move, key::oldmove, key::animestop, key::menu, key::move_motion}) {
    game_.store.set(flow, 0);
  }
  // bgm_start reads this number, so music chosen after this call follows the new map.
  game_.store.set(key::lastmap, map);
  game_.store.flush();
}

void Common::member_change(int size, const std::array<Character, kMaxPartySize>& line_up) const {
  base::log_debug("member_change {} {} {} {} {}", size, number_of(line_up[0]),
                  number_of(line_up[1]), number_of(line_up[2]), number_of(line_up[3]));
  change_party(game_.store, size, line_up);
  game_.store.flush();
}

int Common::Set_Story_Flg(int story) const {
  game_.store.set(key::story_flg, story);
  game_.store.flush();
  game_.hud.call(&HudHooks::Set_Next_Area);
  return story;
}

void Common::yado(int price) const {
  rest_party(game_.store);
  add_gold(game_.store, -price);
  game_.store.flush();
  // Positions count from 1 up to the party's size, and each member's display is renewed because
  // the rest concerns the whole party.
  for (int position = 1; position <= game_.store.get(key::member); ++position) {
    game_.hud.call(&HudHooks::Set_HPMP, position);
  }
  game_.hud.call(&HudHooks::Set_Gold);
}

int Common::GetGold() const { return game_.store.get(key::gold); }

void Common::SetGold(int amount) const {
  set_gold(game_.store, amount);
  game_.store.flush();
  game_.hud.call(&HudHooks::Set_Gold);
}

void Common::rapido() const {
  Store& store = game_.store;
  // The entry is looked up from key::ruura before the next line clears it. In the other order the
  // lookup would get 0.
  store.set(key::start_pos, warp_entry(store.get(key::ruura)));
  store.set(key::ruura, 0);
  store.set(key::menu, 0);
  store.flush();
  game_.router.go(SceneId::kField, kReturnSpellFade);
}

std::string Common::takarabako(int item) const {
  Store& store = game_.store;
  const bool added = add_to_bag(store, item);
  if (added) play_chest_sound(game_);
  // Without room the chest stays silent and key::takara_check becomes false, which tells a refused
  // item from one handed over.
  report_hand_over(store, added);
  return added ? got_message(store, item) : no_room_message(store, item);
}

std::string Common::takarabako2(int amount) const {
  se_select(sound::kChest);
  add_gold(game_.store, amount);
  report_hand_over(game_.store, true);
  game_.hud.call(&HudHooks::Set_Gold);
  return money_message(game_.store, amount);
}

// Puts nothing in the bag: it reports success and returns the text, so recording the item itself
// is left to the caller.
std::string Common::takarabako3(int item) const {
  report_hand_over(game_.store, true);
  return valuable_message(game_.store, item);
}

std::string Common::give_unique(int item) const {
  // The answer is not used, as an item that stays owed brings the same sound and message as one
  // that went into the bag.
  add_or_owe(game_.store, item);
  play_chest_sound(game_);
  report_hand_over(game_.store, false);
  return got_message(game_.store, item);
}

std::string Common::GetPlayerSprite(int position, int frame_code) const {
  return walker_picture(party_member(game_.store, position), frame_code);
}

const std::string& Common::jp_eng_name_change(int number) const {
  return catalogue_text(number).in(game_.store);
}

const std::string& Common::area_name(int map) const {
  return place_name(map, game_.store.get(key::kai)).in(game_.store);
}

std::string Common::story_hint() const {
  const Store& store = game_.store;
  return next_destination(store.get(key::story_flg), store.get(key::kai)).in(store);
}

// Works out the height for an event text from its line breaks. With y = 100 a single line gives
// 130, one to three breaks give 100 less the table's value, and more than three give 0 whatever y
// is.
int Common::setMessageWindow(std::string_view text, int y) {
  constexpr int kSingleLineLift = 30;
  constexpr int kMostLineBreaks = 3;
  const auto line_breaks = static_cast<int>(std::ranges::count(text, '\n'));
  if (line_breaks == 0) return y + kSingleLineLift;
  return line_breaks <= kMostLineBreaks ? y - GetEventMesPos(line_breaks) : 0;
}

bool Common::gps_check(int spot, double latitude, double longitude) const {
  const Coordinates target = spot_position(game_.platform.settings, spot);
  // What is stored is the spot's own position, not the player's, and it is stored whether or not
  // the player is near.
  game_.store.set(key::gpsla, target.latitude);
  game_.store.set(key::gpslo, target.longitude);
  game_.store.flush();
  return is_near({latitude, longitude}, target);
}

}  // namespace tarnwick
