// Common: the party, its money, its equipment and where it is.
#include <algorithm>

#include "core/common.h"
#include "core/game.h"
#include "core/items.h"
#include "core/keys.h"
#include "core/party.h"
#include "core/places.h"
#include "core/spots.h"

namespace tarnwick {
namespace {

constexpr engine::Fade kReturnSpellFade{3};

constexpr std::array kSacredWeapons = {108, 113, 121, 128, 135};
constexpr int kSacredWeaponAbility = 26;

}  // namespace

// `bgm_start` chooses its music by `key::lastmap`, so it answers for this map only after this has
// run.
void Common::view_init(int map) const {
  for (const auto& flow :
       {key::start_pos, key::move, key::oldmove, key::animestop, key::menu, key::move_motion}) {
    game_.store.set(flow, 0);
  }
  game_.store.set(key::lastmap, map);
  game_.store.flush();
}

void Common::member_change(int size, const std::array<Character, kMaxPartySize>& line_up) const {
  change_party(game_.store, size, line_up);
  game_.store.flush();
}

int Common::Set_Story_Flg(int story) const {
  game_.store.set(key::story_flg, story);
  game_.store.flush();
  // The hint depends on `key::story_flg`, so the new progress is stored before the refresh.
  game_.hud.call(&HudHooks::Set_Next_Area);
  return story;
}

void Common::yado(int price) const {
  rest_party(game_.store);
  add_gold(game_.store, -price);
  game_.store.flush();
  // Positions count from 1, so a party of three refreshes 1, 2 and 3. The overlays come after the
  // rest and the payment, or they would show the old values.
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
  // The entry is worked out from `key::ruura` before the next line clears it; in the other order
  // the chosen town would be lost. The flush precedes the change of scene because the field is
  // built from the store.
  store.set(key::start_pos, warp_entry(store.get(key::ruura)));
  store.set(key::ruura, 0);
  store.set(key::menu, 0);
  store.flush();
  game_.router.go(SceneId::kField, kReturnSpellFade);
}

bool Common::soubi_check(Character who, int item) { return can_wear(who, item); }

bool Common::seiken_soubi(Character who, int item) const {
  // Both conditions must hold. The item is looked up in the list first, so for item 109, which is
  // not in it, the answer is false whatever abilities the character has.
  return std::ranges::count(kSacredWeapons, item) > 0 &&
         has_ability(game_.store, who, kSacredWeaponAbility);
}

std::string Common::GetPlayerSprite(int position, int frame_code) const {
  return walker_picture(party_member(game_.store, position), frame_code);
}

int Common::moveReturn(int frame_code) const {
  return step_frame(frame_code, static_cast<Direction>(game_.store.get(key::move)));
}

bool Common::gps_check(int spot, double latitude, double longitude) const {
  const Coordinates target = spot_position(game_.platform.settings, spot);
  // The spot's position is stored before the comparison, so the caller finds it there when the
  // answer is false as well.
  game_.store.set(key::gpsla, target.latitude);
  game_.store.set(key::gpslo, target.longitude);
  game_.store.flush();
  return is_near({latitude, longitude}, target);
}

}  // namespace tarnwick
