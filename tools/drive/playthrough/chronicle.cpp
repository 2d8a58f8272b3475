/*
 * Keeps one record per story stage, prints it as a table row when the stage ends and counts the
 * stage as passed or failed. Stage 0 is opened at once, so there is a current record from the
 * start; watch() then compares the story flag with it and moves on, and close() ends the last
 * stage and prints the total.
 */
#include "drive/playthrough/chronicle.h"

#include <fmt/core.h>

#include "battle/rules/fighter.h"
#include "core/keys.h"
#include "drive/player.h"

namespace drive {
namespace {

using namespace tarnwick;

constexpr double kSecondsPerMinute = 60;
constexpr double kLongestStageMinutes = 240;

}  // namespace

Chronicle::Chronicle(Player& player, const PlaythroughOptions& options, Tally& tally)
    : player_(player), options_(options), tally_(tally) {
  print(table_heading());
  open_stage(0);
}

// The story may only stand still or rise by one: from stage 4, a flag of 5 closes the stage and
// opens the next, while 3 or 6 throws Failure.
void Chronicle::watch() {
  stage().minutes = (player_.elapsed() - stage_began_) / kSecondsPerMinute;
  if (stage().minutes > kLongestStageMinutes) throw Failure("the stage does not end");

  const int story = player_.store.get(key::story_flg);
  if (story == stage().story + 1) {
    // This has to come before the new stage is opened, since the file name uses the current
    // record. It does nothing if the stage has its picture already.
    photograph_stage();
    close_stage({});
    open_stage(story);
    awaits_scene_ = false;
  } else if (story != stage().story) {
    throw Failure(fmt::format("the story has jumped to {}", story));
  } else if (awaits_scene_ && !photographed_ && !options_.shots_folder.empty()) {
    // The store holds the whole page, so seeing all of it on the screen means that it is typed
    // out.
    const std::string page = player_.store.get(key::text);
    if (!player_.director().fading() && !page.empty() && player_.sees_text(page))
      photograph_stage();
  }
}

void Chronicle::photograph_stage() {
  if (std::exchange(photographed_, true) || options_.shots_folder.empty()) return;
  player_.shot(fmt::format("{}/stage{:02}.png", options_.shots_folder, stage().story));
}

void Chronicle::photograph_boss() {
  if (options_.shots_folder.empty()) return;
  const int enemy = player_.store.get(key::eno(battle::kFirstEnemy));
  player_.shot(
      fmt::format("{}/stage{:02}-boss{}.png", options_.shots_folder, stage().story, enemy));
}

void Chronicle::close(std::string_view failure) {
  if (failure.empty()) {
    close_stage({});
  } else {
    close_stage({std::string(failure)});
    if (!options_.shots_folder.empty()) player_.shot(options_.shots_folder + "/failure.png");
  }
  print(table_total(stages_));
}

// Adding a record may move the others, so a reference from stage() must not be kept across this
// call.
void Chronicle::open_stage(int story) {
  stages_.push_back({.story = story,
                     .level = player_.store.get(key::lv(Character::kPino), 1),
                     .money = player_.store.get(key::gold)});
  stage_began_ = player_.elapsed();
  photographed_ = false;
}

void Chronicle::close_stage(std::vector<std::string> failures) {
  stage().money_left = player_.store.get(key::gold);
  print(table_row(stage()));
  if (options_.temper == Temper::kThorough) {
    for (std::string& imbalance : imbalances(stages_)) failures.push_back(std::move(imbalance));
  }
  for (const std::string& failure : failures) {
    print(fmt::format("story {}: {}\n", stage().story, failure));
  }
  // A stage counts once, however many failures it has.
  ++(failures.empty() ? tally_.passed : tally_.failed);
}

void Chronicle::print(std::string_view text) const {
  if (options_.print) options_.print(text);
}

}  // namespace drive
