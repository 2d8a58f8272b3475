/*
 * Builds the running game on the host's store, platform and assets, clearing what the last run
 * left behind before it routes to the title.
 */
#include "app/application.h"

#include <fmt/core.h>

#include <cctype>

#include "base/files.h"
#include "core/common.h"
#include "core/keys.h"
#include "core/texts.h"
#include "title/voice_pack.h"

namespace tarnwick {

engine::Assets installed_assets(const Store& store, std::string folder) {
  if (folder.empty()) folder = base::program_folder() / "assets";
  // The look-up keeps a reference to `store`, so the store must outlive the returned assets.
  return {std::move(folder), [&store] { return is_english(store) ? "en" : "ja"; }};
}

std::string local_voice_packs(const engine::Assets& assets) {
  const std::string folder = assets.folder() + "/voice-packs/";
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) return {};
  std::string address = "file://";
  for (const unsigned char letter : folder) {
    // Goes byte by byte: a space becomes %20, and "é" in UTF-8 becomes %C3%A9. Being unsigned
    // keeps such bytes in the range that isalnum accepts.
    const bool plain = std::isalnum(letter) != 0 || letter == '/';
    address += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
  }
  return address;
}

Application::Application(Store& store, Platform& platform, engine::Assets& assets,
                         std::uint64_t seed)
    : random_(seed), director_(assets), game_{store, random_, platform, director_, router_} {
  remove_voice_leftovers(platform.writable_folder);
  // The music named at the last exit is not playing now, and must not be taken for it.
  store.set(key::bgmname, "");
  Common(game_).se_select("0.mp3");
  router_.go(SceneId::kTitle, {});
}

// Closes while the router and the game still exist, as members are destroyed only after this body.
Application::~Application() { director_.close(); }

}  // namespace tarnwick
