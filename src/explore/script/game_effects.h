// The script commands that act on the game as a whole and need no stage.
#pragma once

#include "explore/script/command.h"

namespace tarnwick {
struct Game;
}

namespace tarnwick::script {

void take_effect(Game& game, const Sound& sound);
void take_effect(Game& game, const Music& music);

void take_effect(Game& game, const Story& story);
void take_effect(Game& game, const SetKey& change);
void take_effect(Game& game, const ChangeParty& party);
void take_effect(Game& game, const Give& gift);
void take_effect(Game& game, const Rest& rest);
void take_effect(Game& game, const Learn& lesson);
void take_effect(Game& game, const Recalculate& stats);

// These replace the scene.
void take_effect(Game& game, const Warp& warp);
void take_effect(Game& game, const Battle& battle);
void take_effect(Game& game, const Monster& monster);
void take_effect(Game& game, const Title& title);

}  // namespace tarnwick::script
