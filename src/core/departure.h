// The ways to and from the maps. Each stores the hand-over and replaces the scene, so its caller
// must not touch the store afterwards: the next scene has been built from it already.
#pragma once

#include <array>

#include "core/router.h"
#include "core/types.h"

namespace tarnwick {

struct Game;

inline constexpr engine::Fade kMapFade{2};
inline constexpr engine::Fade kBattleFade{3};

/// To an entry of a town, a dungeon or the field.
void map_change(Game& game, MapKind kind, int entry, engine::Fade fade = kMapFade);

/// To the story battle of the current story progress.
void battle_set(Game& game, MapPoint return_point, int return_frame);

/// To a random encounter, from which the party comes back by the same entry.
void random_battle(Game& game, int entry, MapPoint return_point, int return_frame);

/// The enemies of a trapped chest and the way back from the fight.
struct SetBattle {
  /// Enemy numbers of combatant slots 5 to 7; 0 for an empty slot.
  std::array<int, 3> enemies{};
  /// The slots whose names get the letters A, B and C; 0 for none.
  std::array<int, 3> lettered{};
  int enemy_count = 0;
  MapPoint return_point;
  int return_frame = 0;
  int return_entry = 0;
  /// Stored as `key::takara_battle`.
  int kind = 1;
};

/// To the battle of a trapped chest.
void takara_enemy_deta(Game& game, const SetBattle& battle);

/// One time in 50, records the return point of a random battle and answers true.
bool battle_check(Game& game, MapPoint return_point, int return_frame);

/// From the title to the map of the game that has just been loaded.
void start_map_select(Game& game);

/// From the GPS room or the quiz corner to the very tile on which the party went in.
void return_from_room(Game& game);

}  // namespace tarnwick
