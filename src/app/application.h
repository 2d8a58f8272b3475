// The game from launch to exit, on whatever host: a window, or a test's virtual clock.
#pragma once

#include <cstdint>
#include <string>

#include "app/scene_router.h"
#include "core/game.h"
#include "engine/assets.h"

namespace tarnwick {

/// The assets beside the running program, or in `folder`, in the language that `store` holds at
/// each look-up.
[[nodiscard]] engine::Assets installed_assets(const Store& store, std::string folder = {});

/// The value for Platform::local_voice_packs.
[[nodiscard]] std::string local_voice_packs(const engine::Assets& assets);

class Application {
 public:
  /// Launches the game at its title.
  Application(Store& store, Platform& platform, engine::Assets& assets, std::uint64_t seed);
  ~Application();

  [[nodiscard]] Game& game() { return game_; }
  [[nodiscard]] engine::Director& director() { return director_; }
  [[nodiscard]] SceneId scene() const { return router_.current(); }

 private:
  base::Random random_;
  engine::Director director_;
  SceneRouter router_{game_};
  Game game_;
};

}  // namespace tarnwick
