// The way from any scene to any other.
#pragma once

#include "core/types.h"
#include "engine/director.h"

namespace tarnwick {

enum class SceneId { kTitle, kTown, kDungeon, kField, kBattle, kQuiz, kDeveloperRoom, kTestMap };

[[nodiscard]] constexpr SceneId scene_of(MapKind kind) {
  if (kind == MapKind::kTown) return SceneId::kTown;
  return kind == MapKind::kDungeon ? SceneId::kDungeon : SceneId::kField;
}

class Router {
 public:
  virtual ~Router() = default;

  /// Builds the scene from what the store holds (a map scene starts at `key::start_pos`) and fades
  /// to it. The caller's scene lives on for a moment, but is deaf and has lost its hooks.
  virtual void go(SceneId scene, engine::Fade fade) = 0;

  /// Whether a map scene can start at that entry number.
  [[nodiscard]] virtual bool has_entry(MapKind kind, int entry) const = 0;
};

}  // namespace tarnwick
