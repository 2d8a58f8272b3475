#include "drive/headless_game.h"

#include "app/desktop/alerts.h"
#include "base/files.h"
#include "core/common_data.h"
#include "core/key_catalogue.h"
#include "core/keys.h"
#include "engine/draw/offscreen.h"

namespace drive {
namespace {

using namespace tarnwick;

/// Real time that a tick gives the network, which knows nothing of the virtual clock.
constexpr int kNetworkWaitMs = 20;

}  // namespace

HeadlessGame::HeadlessGame(std::uint64_t seed, std::string data_folder, std::string assets_folder)
    : assets(installed_assets(store, std::move(assets_folder))),
      seed_(seed),
      data_folder_(std::move(data_folder)) {
  if (data_folder_.empty()) scratch_folder_ = std::make_unique<base::TemporaryFolder>();
  platform.writable_folder =
      (scratch_folder_ ? scratch_folder_->path().string() : data_folder_) + "/";
  restart();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::restart() {
  // The old application goes first, before the store and the disk that it was built on are
  // replaced.
  application_.reset();
  audio.stop_music();
  audio.stop_voice();
  if (data_folder_.empty()) {
    // A real store would not read such a name back, and the game would lose its value.
    for (const auto& [name, value] : disk.content) {
      if (!key_catalogue().contains(name)) throw Failure(name + " is no key of the catalogue");
    }
    store = Store(disk.content, disk);
  } else {
    real_disk_.reset();
    auto opened = open_store(data_folder_, key_catalogue());
    if (!opened) throw Failure(opened.error().message);
    // The disk must have its owner before the store is built, because the store is given
    // *real_disk_.
    real_disk_ = std::move(opened->disk);
    store = Store(std::move(opened->content), *real_disk_);
  }
  // Each launch takes the next seed, so a run begun with 1 relaunches with 2, then 3, and can be
  // repeated exactly.
  application_ = std::make_unique<Application>(store, platform, assets, seed_++);
}

void HeadlessGame::new_game() { Common_data(game()).newgame_dataset(); }

void HeadlessGame::enter(SceneId scene) {
  game().router.go(scene, {});
  tick();
}

void HeadlessGame::enter(MapKind kind, int entry, std::optional<MapPoint> position) {
  // This check comes before the first write, so a refused entry leaves the store as it was.
  if (!game().router.has_entry(kind, entry)) {
    throw Failure("there is no entry " + std::to_string(entry));
  }
  store.set(key::start_pos, entry);
  if (position) {
    store.set(key::data_load, true);
    store.set(key::posx, position->x);
    store.set(key::posy, position->y);
  }
  enter(scene_of(kind));
}

void HeadlessGame::tick() {
  director().tick();
  http.poll(kNetworkWaitMs);
  elapsed_ += engine::kTick;
  // Last, so that an asset missed during this tick fails the same tick.
  check_assets();
}

void HeadlessGame::check_assets() const {
  for (const std::string& name : assets.missing()) {
    if (!may_miss.contains(name)) throw Failure(name + " is missing");
  }
}

void HeadlessGame::wait(engine::Seconds time) {
  // Time passes in whole ticks, so a wait ends at or just after `end`; a wait of zero does not
  // tick.
  const engine::Microseconds end = elapsed_ + engine::to_microseconds(time);
  while (elapsed_ < end) tick();
}

bool HeadlessGame::wait_until(const std::function<bool()>& condition, engine::Seconds limit) {
  const engine::Microseconds end = elapsed_ + engine::to_microseconds(limit);
  // The condition is tested before the limit, so one that comes true on the last tick still
  // counts, and a limit of zero tests it once.
  for (; !condition(); tick()) {
    if (elapsed_ >= end) return false;
  }
  return true;
}

engine::Offscreen& HeadlessGame::screen() {
  if (!screen_) screen_ = std::make_unique<engine::Offscreen>(assets);
  return *screen_;
}

engine::Offscreen& HeadlessGame::draw() {
  screen().draw(director());
  return screen();
}

void HeadlessGame::shot(const std::string& path) {
  std::error_code ignored;  // Saving reports a folder that could not be made.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  // The message boxes lie in front, as a window shows them until they are closed.
  Alerts boxes(assets);
  for (const FakeDevice::Alert& alert : device.alerts) boxes.show(alert.title, alert.message);
  engine::Canvas frame;
  director().render(frame);
  boxes.render(frame);
  screen().draw(frame);
  const base::Status saved = screen().save_png(path);
  if (!saved) throw Failure(saved.error().message);
}

}  // namespace drive
