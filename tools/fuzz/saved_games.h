// A store as a player leaves it: three slots saved by the field menu, in a town, a dungeon and on
// the field, which the store and backup fuzzers start from.
#pragma once

#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/menu_hands.h"

namespace tarnwick::fuzz {

inline StoreValues played_installation() {
  struct Place {
    MapKind kind;
    int entry;
  };
  // Fish Harbor, the first floor of the first cave, and the field by the first town.
  constexpr Place kPlaces[kSaveSlots] = {
      {MapKind::kTown, 150}, {MapKind::kDungeon, 200}, {MapKind::kField, 1}};
  drive::Player player;
  player.new_game();
  player.store.set(key::story_flg, 5);
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    player.enter(kPlaces[slot - 1].kind, kPlaces[slot - 1].entry);
    player.tap_until([&] { return player.can_walk(); });
    drive::MenuHands(player).save(slot);
  }
  player.store.flush();
  return player.disk.content;
}

/// The played store and a game to try it on, made once for the whole run.
template <typename Game>
struct Installation {
  StoreValues played = played_installation();
  Game game;
};

template <typename Game>
Installation<Game>& installation() {
  static Installation<Game> made;
  return made;
}

}  // namespace tarnwick::fuzz
