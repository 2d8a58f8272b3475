// The way from any scene to any other.
#pragma once

#include <optional>
#include <string>

#include "base/data.h"
#include "core/types.h"
#include "engine/director.h"

namespace tarnwick {

class Store;

enum class SceneId { kTitle, kTown, kDungeon, kField, kBattle, kQuiz, kDeveloperRoom, kTestMap };

[[nodiscard]] constexpr SceneId scene_of(MapKind kind) {
  if (kind == MapKind::kTown) return SceneId::kTown;
  return kind == MapKind::kDungeon ? SceneId::kDungeon : SceneId::kField;
}

/// Whose fault it is that a game cannot go on, which decides what the player is told.
enum class Culprit {
  /// What the store holds: a saved game, or whatever else wrote the keys that it was loaded from.
  kSavedGame,
  /// The game's own files: a map of the installation is missing or damaged, or the tables lead
  /// the party where they have nothing.
  kInstallation,
};

/// Why a saved game cannot be shown where it was saved.
struct PlaceFault {
  Culprit culprit = Culprit::kSavedGame;
  /// One line for the log.
  std::string message;
};

/// Thrown while a scene is built when a file of the installation that it needs cannot be read,
/// whatever the store holds.
class DamagedInstallation : public base::DataError {
 public:
  using DataError::DataError;
};

class Router {
 public:
  virtual ~Router() = default;

  /// Builds the scene from what the store holds (a map scene starts at `key::start_pos`) and fades
  /// to it. The caller's scene lives on for a moment, but is deaf and has lost its hooks. A scene
  /// that throws base::DataError as it is built is replaced by the title, and the player is told
  /// whose fault it is: a slot's only while that slot is being loaded (`key::data_load`), and
  /// never for DamagedInstallation.
  virtual void go(SceneId scene, engine::Fade fade) = 0;

  /// Whether a map scene can start at that entry number.
  [[nodiscard]] virtual bool has_entry(MapKind kind, int entry) const = 0;

  /// Why the map scene that the game of `slot` enters on loading would not show its party where
  /// it was saved: an entry (`key::start_pos`) that is not one of the map `key::lastmap`, or a
  /// leader (`key::posx`, `key::posy`) who does not stand on a walkable tile of that map as its
  /// layout is at the game's story. A game saved on a map whose way out leads back where the party
  /// came from is held to the same for that way back (`key::gps_lastmap`, `key::gps_spos`,
  /// `key::gps_posx`, `key::gps_posy`). Everything is read from the slot's copies, as loading it
  /// would leave them. None for a place that can be played; the installation's fault when the
  /// walls of a map that the slot needs cannot be read.
  [[nodiscard]] virtual std::optional<PlaceFault> saved_place_fault(const Store& store,
                                                                    int slot) const = 0;
};

}  // namespace tarnwick
