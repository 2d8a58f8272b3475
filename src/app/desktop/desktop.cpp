#include "app/desktop/desktop.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "app/application.h"
#include "app/desktop/alerts.h"
#include "app/desktop/desktop_device.h"
#include "app/desktop/frame_loop.h"
#include "app/desktop/game_window.h"
#include "app/desktop/quit_signals.h"
#include "core/key_catalogue.h"
#include "platform/mixer_audio.h"
#include "platform/store_file.h"

namespace tarnwick {
namespace {

base::Status play(const DesktopOptions& options) {
  const SettingsFile settings_file(options.settings_file);
  const auto settings = settings_file.read();
  if (!settings) return settings.error();

  const std::string folder =
      options.data_folder.empty() ? default_data_folder() : options.data_folder;
  auto opened = open_store(folder, key_catalogue());
  if (!opened) return opened.error();
  Store store(std::move(opened->content), *opened->disk);

  engine::Assets assets = installed_assets(store);
  auto window = GameWindow::open(assets, options.fullscreen);
  if (!window) return window.error();

  Alerts alerts(assets);
  DesktopDevice device(alerts, settings_file);
  const auto audio = make_mixer_audio(assets);
  Http http;
  Platform platform{*audio, device, http, *settings, folder + "/", local_voice_packs(assets)};
  // From here on the store may hold changes that only the last flush writes. Before, a signal
  // ends the start-up at once, even one that hangs on a file.
  catch_quit_signals();
  Application application(store, platform, assets, std::random_device()());
  if (!opened->damaged_copy.empty()) {
    // The folder on a line of its own, so that a long path does not break inside the file's name.
    const std::filesystem::path copy(opened->damaged_copy);
    device.Alert_Set("セーブデータ / Saved games",
                     "セーブデータを読み込めなかったため、別の名前で保管しました。\n"
                     "The saved games could not be read. They have been kept as:\n\n" +
                         copy.parent_path().string() + "/\n" + copy.filename().string());
  }

  FrameLoop(application, **window, alerts).run();
  store.flush();
  return base::kOk;
}

}  // namespace

base::Status play_on_desktop(const DesktopOptions& options) {
  base::Status status = play(options);
  // Started from a desktop rather than a terminal, nobody would read the error on stderr.
  if (!status && isatty(STDERR_FILENO) == 0) {
    const std::string message = "Tarnwick cannot start:\n" + status.error().message;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tarnwick", message.c_str(), nullptr);
  }
  SDL_Quit();
  return status;
}

}  // namespace tarnwick
