// Follows the story from stage to stage: keeps each one's record, judges it and takes its pictures.
#pragma once

#include <string_view>
#include <vector>

#include "drive/playthrough/playthrough.h"

namespace drive {

class Player;

class Chronicle {
 public:
  Chronicle(Player& player, const PlaythroughOptions& options, Tally& tally);

  [[nodiscard]] StageRecord& stage() { return stages_.back(); }
  [[nodiscard]] const std::vector<StageRecord>& stages() const { return stages_; }

  /// Call it after every touch that may have moved the story. Throws Failure if the story has
  /// skipped a stage or gone back, and if a stage goes on for ever.
  void watch();
  /// Photographs the first page that is typed out from now on in this stage.
  void await_story_scene() { awaits_scene_ = true; }
  void photograph_boss();

  /// Ends the last stage, as a failed one if there is a message.
  void close(std::string_view failure = {});

 private:
  void open_stage(int story);
  void close_stage(std::vector<std::string> failures);
  void photograph_stage();
  void print(std::string_view text) const;

  Player& player_;
  const PlaythroughOptions& options_;
  Tally& tally_;
  std::vector<StageRecord> stages_;
  double stage_began_ = 0;  ///< In seconds of game time.
  bool awaits_scene_ = true;
  bool photographed_ = false;
};

}  // namespace drive
