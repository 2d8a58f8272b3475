/*
 * Fetches and installs voice packs strictly one after the other. The number of packs installed is
 * kept in `key::sound_data_version`, which also names the next pack to ask for. It is raised and
 * flushed after each pack, so a download that is broken off resumes at the first pack not yet
 * counted.
 */
#include "title/voice_download.h"

#include <algorithm>

#include "base/log.h"
#include "core/keys.h"
#include "core/texts.h"
#include "core/ui/widgets.h"
#include "engine/scene.h"
#include "title/server.h"
#include "title/voice_pack.h"

namespace tarnwick {
namespace {

base::Status install(const HttpResponse& response, const std::string& folder) {
  if (!response.received) return base::Error{response.error};
  if (!response.ok()) return base::Error{fmt::format("status {}", response.status)};
  return install_voice_pack(response.body, folder);
}

}  // namespace

VoiceDownload::VoiceDownload(engine::Node& parent, Game& game, engine::Callback on_end)
    : Node(parent), game_(game), on_end_(std::move(on_end)), missing_(kVoicePacks - installed()) {
  add<engine::Sprite>({360, 668}, "title_waku3.png");
  count_ = &ui::add_label(*this, {360, 760}, "", {.size = 26, .outline = 7});
  add<engine::Sprite>({360, 720}, "menu_exp_ba2.png");
  bar_ = &add<engine::ProgressBar>({360, 720}, "menu_exp_ba1.png");
  add<engine::Button>({360, 665}, "btn_skip.png", "", [this] { PushSkip(); });
}

bool VoiceDownload::worth_offering() const { return missing_ > 0 && !source().empty(); }

void VoiceDownload::start() {
  Progress_Set();
  Sound_Request_Start();
}

const std::string& VoiceDownload::source() const {
  const Platform& platform = game_.platform;
  const std::string& server = platform.settings.voice_server;
  return server.empty() ? platform.local_voice_packs : server;
}

// The clamp keeps a stray stored value from giving a negative `missing_` or a pack number past the
// end.
int VoiceDownload::installed() const {
  return std::clamp(game_.store.get(key::sound_data_version), 0, kVoicePacks);
}

void VoiceDownload::Sound_Request_Start() {
  game_.platform.http.send(
      {.address = server_address(source(), fmt::format("voice{}.zip", installed())),
       .max_answer_bytes = kMostVoiceArchiveBytes},
      alive_, [this](const HttpResponse& response) { httpCallBackResponse(response); });
}

void VoiceDownload::httpCallBackResponse(const HttpResponse& response) {
  if (scene().leaving()) return;
  Store& store = game_.store;
  const base::Status status = install(response, game_.platform.writable_folder);
  // `on_end_` has already run, so a late answer must not raise an alert, ask for another pack or
  // end the page twice.
  if (skipped_) return;
  if (!status) {
    // The page stays up with its Skip button; the next title asks for this pack again.
    base::log_warning("voice pack {}: {}", installed(), status.error().message);
    game_.platform.device.Alert_Set(
        in_language(store, "Error", "エラー"),
        in_language(store, "Download Failed", "ダウンロードに失敗しました。"));
    return;
  }

  store.set(key::sound_data_version, installed() + 1);
  store.flush();
  ++fetched_;
  Progress_Set();
  if (installed() < kVoicePacks) {
    Sound_Request_Start();
  } else {
    on_end_();
  }
}

void VoiceDownload::PushSkip() {
  skipped_ = true;
  on_end_();
}

void VoiceDownload::Progress_Set() {
  count_->set_text(fmt::format("{}/{}", fetched_, missing_));
  // Needs `missing_` above 0, which `worth_offering` checks before the page is offered. With 3 of
  // 12 fetched the bar stands at 25 percent.
  bar_->set_percent(100.0F * static_cast<float>(fetched_) / static_cast<float>(missing_));
}

}  // namespace tarnwick
