/*
 * Works the title's buttons to start a new game or continue a saved one, then waits until the
 * title scene is gone. After a continue, the live store is compared with the slot's copies key by
 * key, and the leader's place on the map with the saved coordinates.
 */
#include "drive/playthrough/title_hands.h"

#include <fmt/core.h>

#include "core/keys.h"
#include "core/slot_keys.h"
#include "drive/player.h"

namespace drive {
namespace {

using namespace tarnwick;

constexpr engine::Seconds kLongestWait = 20;

void open_menu(Player& player, Language language) {
  const std::string_view button = language == Language::kEnglish ? "lang_eng.png" : "lang_jp.png";
  // The language buttons may not be showing yet, so the title is tapped until they do.
  player.tap_until([&] { return player.sees_button(button); });
  player.push(button);
  if (player.sees_button("btn_no.png")) player.push("btn_no.png");  // The offer of the voices.
}

void await_game(Player& player) {
  if (!player.wait_until([&] { return player.scene_id() != SceneId::kTitle; }, kLongestWait)) {
    throw Failure("the title does not start the game");
  }
}

}  // namespace

void begin_new_game(Player& player, Language language) {
  open_menu(player, language);
  player.push("title_newgame.png");
  player.push("btn_yes.png");
  await_game(player);
}

void continue_game(Player& player, Language language, int slot) {
  open_menu(player, language);
  player.push("title_continue.png");
  player.push("save_btn.png", slot);
  await_game(player);
  require_same_as_slot(player.store, slot);
  // Equal keys do not prove that the map put the leader there, so the place is checked on its own.
  if (player.leader() != MapPoint{player.store.get(key::posx), player.store.get(key::posy)}) {
    throw Failure("the party does not stand where it saved");
  }
}

void require_same_as_slot(const Store& store, int slot) {
  for (const SavedKey& live : saved::all()) {
    if (name_of(live) == key::start_pos.name()) continue;  // The map scene has used it up.
    if (value_of(store, live) != value_of(store, slot_copy(live, slot))) {
      throw Failure(fmt::format("the game and slot {} differ in \"{}\"", slot, name_of(live)));
    }
  }
}

}  // namespace drive
