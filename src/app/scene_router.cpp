#include "app/scene_router.h"

#include "base/log.h"
#include "battle/battle.h"
#include "core/game.h"
#include "core/keys.h"
#include "engine/scene.h"
#include "explore/arrival.h"
#include "explore/dungeon/dungeon_scene.h"
#include "explore/field/field_scene.h"
#include "explore/map_tables.h"
#include "explore/town/town_scene.h"
#include "facilities/quiz/quiz_layer.h"
#include "title/debug_room.h"
#include "title/newgame.h"
#include "title/test_map.h"

namespace tarnwick {
namespace {

std::unique_ptr<engine::Scene> build(SceneId scene, Game& game) {
  switch (scene) {
    case SceneId::kTitle:
      return std::make_unique<Newgame>(game);

    case SceneId::kTown:
      return std::make_unique<town1>(game);

    case SceneId::kDungeon:
      return std::make_unique<dungeon1>(game);

    case SceneId::kField:
      return std::make_unique<field1>(game);

    case SceneId::kBattle:
      return Battle::createScene(game);

    case SceneId::kQuiz:
      return QuizLayer::createScene(game);

    case SceneId::kDeveloperRoom:
      return std::make_unique<DebugRoom>(game);

    case SceneId::kTestMap:
      return std::make_unique<mtest1>(game);
  }
  return std::make_unique<engine::Scene>(game.director);
}

/// A slot is to blame only while it is being loaded: in play, the party goes only where the
/// game's own tables lead it.
Culprit culprit_of(const base::DataError& error, bool loading_a_slot) {
  const bool installation = dynamic_cast<const DamagedInstallation*>(&error) != nullptr;
  return loading_a_slot && !installation ? Culprit::kSavedGame : Culprit::kInstallation;
}

}  // namespace

void SceneRouter::go(SceneId scene, engine::Fade fade) {
  game_.map.clear();
  game_.hud.clear();
  // Read before the map scene uses up the hand-over.
  const bool loading_a_slot = game_.store.get(key::data_load);
  std::unique_ptr<engine::Scene> next;
  try {
    next = build(scene, game_);
  } catch (const base::DataError& error) {
    // The store names a place or a thing that the tables lack, or a map cannot be read: however
    // the game came there, it is damaged, and not a reason to end the program. The slots stay as
    // they are.
    if (scene == SceneId::kTitle) throw;
    base::log_warning("the game cannot go on: {}", error.what());
    alert_damaged_game(game_, culprit_of(error, loading_a_slot));
    scene = SceneId::kTitle;
    next = build(scene, game_);
  }
  game_.director.replace_scene(std::move(next), fade);
  current_ = scene;
}

bool SceneRouter::has_entry(MapKind kind, int entry) const {
  return map_tables(kind).find_entry(entry) != nullptr;
}

std::optional<PlaceFault> SceneRouter::saved_place_fault(const Store& store, int slot) const {
  return place_rule_.saved_place_fault(store, slot, game_.director.assets());
}

}  // namespace tarnwick
