/*
 * Closes a decided fight. Fleeing leaves for the map at once; a win or a loss shows its first
 * message and then moves on by taps. Whether victory_ holds a value tells tap() a win from a loss.
 * jingle_ is both the lock on taps while a jingle plays and, after a defeat, the timer that leaves
 * for the title.
 */
#include "battle/ending.h"

#include "battle/rules/encounter.h"
#include "core/common.h"
#include "core/items.h"
#include "core/keys.h"

namespace tarnwick::battle {
namespace {

constexpr engine::Seconds kVictoryJingle = 1.5;
constexpr engine::Seconds kLevelUpJingle = 5;
constexpr engine::Seconds kGameOverJingle = 12;
constexpr engine::Fade kLongFade{3};
constexpr engine::Fade kShortFade{1};
constexpr int kAboveAll = 100;

}  // namespace

void Ending::start() {
  if (fight_.outcome() == Outcome::kFled) return return_to_map();
  // Orders that were not carried out would still name the fallen enemies.
  for (const Slot member : fight_.standing_members()) {
    fight_[member].order.command = Command::kUnset;
    fight_[member].label.clear();
  }
  screen_.refresh(fight_.fighters);
  if (fight_.outcome() == Outcome::kWon) {
    screen_.Set_Mes_Pos(victory_.emplace(fight_).reward_message());
    Common(game_).bgm_select("0");
    if (game_.store.get(key::battle_end_se) == 0) play_jingle("battle_end.mp3", kVictoryJingle);
  } else {
    screen_.Set_Mes_Pos(fight_.text("wiped_out"));
  }
  game_.store.set(key::takara_battle, 0);
  game_.store.flush();
}

void Ending::tap() {
  if (jingle_.running()) return;
  if (victory_) {
    next_victory_page();
  } else {
    show_game_over();
  }
}

// A tap brings one page: level-ups until none is left, then what was dropped, then the way back.
// claim_drop() has to return 0 in the end, or the battle would not be left.
void Ending::next_victory_page() {
  const Common common(game_);
  if (const auto page = victory_->Lvup_Check()) {
    screen_.refresh(fight_.fighters);
    screen_.Set_Mes_Pos(page->message);
    if (page->fanfare) play_jingle("battle_lvup.mp3", kLevelUpJingle);
  } else if (const int item = victory_->claim_drop()) {
    screen_.Set_Mes_Pos(goes_in_bag(item) ? common.takarabako(item) : common.takarabako3(item));
    // No chest goes with a drop: the map must not mark one as taken.
    game_.store.set(key::takara_check, false);
  } else {
    return_to_map();
  }
}

void Ending::show_game_over() {
  screen_.add<engine::Sprite>({engine::kScreenCentre, kAboveAll}, "gameover.jpg");
  const Common common(game_);
  common.bgm_select("0");
  common.se_select("battle_gameover.mp3");
  // Taps stay blocked for these 12 seconds, so the picture is not added a second time.
  jingle_.once(kGameOverJingle, [this] { game_orver(); });
}

void Ending::game_orver() { game_.router.go(SceneId::kTitle, kLongFade); }

void Ending::play_jingle(std::string_view sound, engine::Seconds length) {
  Common(game_).se_select(sound);
  // The callback is empty because only running() matters here.
  jingle_.once(length, [] {});
}

void Ending::return_to_map() {
  const WayBack way = Battle_Retuen(game_.store);
  game_.router.go(scene_of(way.scene), way.after_story ? kLongFade : kShortFade);
}

}  // namespace tarnwick::battle
