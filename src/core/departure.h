// The ways out of a map scene. Each stores the hand-over and replaces the scene, so its caller
// must not touch the store afterwards: the next scene has been built from it already.
#pragma once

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

/// From the GPS room or the quiz corner to the very tile on which the party went in.
void return_from_room(Game& game);

}  // namespace tarnwick
