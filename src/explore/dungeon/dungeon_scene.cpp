/*
 * Adds the dungeon's own rules to the hooks that the map scene calls. Looking a page up can heal
 * the party or empty a chest, a step that met neither event nor exit can bring a battle, and
 * people who can be spoken to block tiles as well.
 */
#include "explore/dungeon/dungeon_scene.h"

#include "core/departure.h"
#include "core/game.h"
#include "core/keys.h"
#include "explore/dungeon/dungeon_tables.h"
#include "explore/in_the_way.h"
#include "scripts/conversation_numbers.h"
#include "scripts/conversations.h"

namespace tarnwick {

dungeon1::dungeon1(Game& game)
    : MapScene(game, MapKind::kDungeon), encounters_(game.random, EncounterCountdown::kInDungeon) {}

Leaf dungeon1::look_up(int conversation, int page) {
  using enum Leaf::Style;
  if (conversation == conversations::kHealingCrystal) return Leaf::of_text(heal_party(), kStory);
  if (conversations::is_treasure(conversation)) {
    const Find find = open_treasure(conversation);
    return Leaf::of_text(find.message, find.taken ? kPlain : kStory);
  }
  return {kStory, kaiwa_dungeon1::get_kaiwa_dungeon(situation().map, conversation, page)};
}

void dungeon1::after_step() {
  const Situation now = situation();
  // The quiet place is tested first, so steps taken there do not shorten the countdown.
  if (is_quiet_place(now) || !encounters_.step(now)) return;
  random_battle(game(), now.entry, leader_position(), stage().party().frame_code());
}

bool dungeon1::blocks(MapPoint tile) const {
  return MapScene::blocks(tile) || dungeon_speaker_blocks(situation(), tile);
}

bool dungeon1::has_escape() const { return find_escape(situation().map) != nullptr; }

void dungeon1::rapido() {
  // Both are cleared even if the map has no escape; a menu flag left at 1 would make conversations
  // ignore taps.
  game().store.set(key::riremito, 0);
  game().store.set(key::menu, 0);
  if (const Escape* escape = find_escape(situation().map)) {
    map_change(game(), escape->kind, escape->entry);
  }
}

}  // namespace tarnwick
