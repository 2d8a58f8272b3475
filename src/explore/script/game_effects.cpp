/*
 * Carries out the script commands that act on the game as a whole, such as its music, store, party
 * and scene changes. The record's type picks the overload, which hands its fields to the game's
 * own functions.
 */
#include "explore/script/game_effects.h"

#include "core/common.h"
#include "core/departure.h"
#include "core/game.h"
#include "core/growth.h"
#include "core/keys.h"
#include "core/stats.h"

namespace tarnwick::script {

void take_effect(Game& game, const Sound& sound) { Common(game).se_select(sound.file); }

void take_effect(Game& game, const Music& music) {
  // Silence is a file value too, so it goes this way; only an unset file brings back the map's
  // music.
  if (music.file) {
    Common(game).bgm_select(*music.file);
  } else {
    Common(game).bgm_start();
  }
}

void take_effect(Game& game, const Story& story) { Common(game).Set_Story_Flg(story.progress); }

void take_effect(Game& game, const SetKey& change) {
  const Key<int> key{change.key, kAnyValue<int>};
  // With 10 stored, "add" of 5 writes 15 and "set" of 5 writes 5, without reading the old value.
  game.store.set(key, change.value + (change.adds ? game.store.get(key) : 0));
  game.store.flush();
}

void take_effect(Game& game, const ChangeParty& party) {
  Common(game).member_change(party.size, party.line_up);
}

void take_effect(Game& game, const Give& gift) { Common(game).give_unique(gift.item); }

void take_effect(Game& game, const Rest& /*rest*/) { Common(game).yado(0); }

void take_effect(Game& game, const Learn& lesson) {
  Battle_sub::MahouCheck(game.store, lesson.who, lesson.spell);
  // Flushed after the spell is written, as the other effects that write to the store directly do.
  game.store.flush();
}

void take_effect(Game& game, const Recalculate& stats) {
  Soubi_St_Set3(game.store, stats.who);
  game.store.flush();
}

void take_effect(Game& game, const Warp& warp) {
  // "white" changes only the colour; the duration stays that of the usual map fade.
  map_change(game, warp.kind, warp.entry,
             {kMapFade.duration, warp.white ? engine::kWhite : engine::kBlack});
}

void take_effect(Game& game, const Battle& battle) {
  battle_set(game, battle.return_point, frame::first(battle.return_facing));
}

void take_effect(Game& game, const Monster& monster) {
  // One enemy fills the first of three places, and the count of 1 goes with it.
  takara_enemy_deta(game, {.enemies = {monster.enemy, 0, 0},
                           .enemy_count = 1,
                           .return_point = monster.return_point,
                           .return_frame = frame::first(monster.return_facing),
                           .return_entry = monster.return_entry});
}

void take_effect(Game& game, const Title& /*title*/) {
  constexpr engine::Fade kTitleFade{1};
  game.router.go(SceneId::kTitle, kTitleFade);
}

}  // namespace tarnwick::script
