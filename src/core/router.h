// The way from any scene to any other.
#pragma once

#include <optional>
#include <string>

#include "core/types.h"
#include "engine/director.h"

namespace tarnwick {

class Store;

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

  /// Why the map scene that the game of `slot` enters on loading would not show its party where
  /// it was saved: an entry (`key::start_pos`) that is not one of the map `key::lastmap`, or a
  /// leader (`key::posx`, `key::posy`) who does not stand on a walkable tile of that map as its
  /// layout is at the game's story. A game saved on a map whose way out leads back where the party
  /// came from is held to the same for that way back (`key::gps_lastmap`, `key::gps_spos`,
  /// `key::gps_posx`, `key::gps_posy`). Everything is read from the slot's copies, as loading it
  /// would leave them. None for a place that can be played.
  [[nodiscard]] virtual std::optional<std::string> saved_place_fault(const Store& store,
                                                                     int slot) const = 0;
};

}  // namespace tarnwick
