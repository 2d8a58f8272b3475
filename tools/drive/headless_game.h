// The real game with no window, on a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "drive/fakes.h"

namespace base {
class TemporaryFolder;
}
namespace engine {
class Offscreen;
}

namespace drive {

/// The game did not do what was expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessGame {
 public:
  /// Launches the game on an empty store in memory, or on the real store in `data_folder`; on the
  /// baked assets, or on those in `assets_folder`.
  explicit HeadlessGame(std::uint64_t seed = 1, std::string data_folder = {},
                        std::string assets_folder = {});
  ~HeadlessGame();

  /// Ends the game as a kill would, losing what was not flushed, and launches it again.
  void restart();
  /// Writes the values of a new game.
  void new_game();
  /// Shows a scene at once, from what the store holds.
  void enter(tarnwick::SceneId scene);
  /// With `position` the party stands there, as in a loaded game.
  void enter(tarnwick::MapKind kind, int entry, std::optional<tarnwick::MapPoint> position = {});

  /// Throws Failure if a picture, map or sound has been missed, other than one of `may_miss`.
  /// Every tick checks this.
  void check_assets() const;
  void tick();
  void wait(engine::Seconds time);
  /// Ticks until the condition holds, for at most `limit`; answers whether it did.
  [[nodiscard]] bool wait_until(const std::function<bool()>& condition, engine::Seconds limit);
  /// Game time since the first launch.
  [[nodiscard]] engine::Seconds elapsed() const { return engine::to_seconds(elapsed_); }

  /// Draws the current frame.
  engine::Offscreen& draw();
  /// Writes the screen as a PNG, with the message boxes that the game has shown in front.
  void shot(const std::string& path);

  [[nodiscard]] tarnwick::Game& game() { return application_->game(); }
  [[nodiscard]] engine::Director& director() { return application_->director(); }
  [[nodiscard]] engine::Scene& scene() { return *director().scene(); }
  [[nodiscard]] tarnwick::SceneId scene_id() const { return application_->scene(); }
  /// The running scene as the type it is known to have.
  template <typename SceneType>
  [[nodiscard]] SceneType& scene_as() {
    auto* typed = dynamic_cast<SceneType*>(&scene());
    if (!typed) throw Failure("another scene is running");
    return *typed;
  }

  // The machine, to set up and to look at.
  MemoryDisk disk;
  tarnwick::Store store;
  engine::Assets assets;
  /// What a test has taken out of the assets, or damaged.
  std::set<std::string, std::less<>> may_miss;
  RecordingAudio audio{assets};
  FakeDevice device;
  tarnwick::Http http;
  tarnwick::Settings settings;
  tarnwick::Platform platform{audio, device, http, settings};

 private:
  engine::Offscreen& screen();

  std::uint64_t seed_;
  std::string data_folder_;
  std::unique_ptr<base::TemporaryFolder> scratch_folder_;
  std::unique_ptr<tarnwick::StoreDisk> real_disk_;
  std::unique_ptr<engine::Offscreen> screen_;
  std::unique_ptr<tarnwick::Application> application_;
  engine::Microseconds elapsed_ = 0;
};

}  // namespace drive
