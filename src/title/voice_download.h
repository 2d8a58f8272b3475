// The title's download page, which fetches the missing voice packs one after the other.
#pragma once

#include <memory>

#include "core/game.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace tarnwick {

inline constexpr int kVoicePacks = 89;

class VoiceDownload : public engine::Node {
 public:
  /// `on_end` runs when the last pack is in, or the player skips.
  VoiceDownload(engine::Node& parent, Game& game, engine::Callback on_end);

  /// Packs are missing and there is somewhere to get them from.
  [[nodiscard]] bool worth_offering() const;
  void start();

 private:
  [[nodiscard]] const std::string& source() const;
  [[nodiscard]] int installed() const;
  void Sound_Request_Start();
  void httpCallBackResponse(const HttpResponse& response);
  void PushSkip();
  void Progress_Set();

  Game& game_;
  engine::Callback on_end_;
  /// Both count from the moment the title was built.
  int missing_;
  int fetched_ = 0;
  bool skipped_ = false;
  engine::Label* count_ = nullptr;
  engine::ProgressBar* bar_ = nullptr;
  /// Expires with the page, which drops an answer that is still on its way.
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace tarnwick
