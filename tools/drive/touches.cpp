#include "drive/touches.h"

#include <fmt/core.h>

#include <map>

#include "app/touch_spots.h"
#include "base/random.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/playthrough.h"
#include "engine/button.h"
#include "engine/scene.h"

namespace drive {
namespace {

using namespace tarnwick;
using engine::Seconds;
using engine::Vec2;

/// After so many touches, and after the last, the player must be able to get back to the game.
constexpr int kTouchesPerCheck = 100;
/// More than a lost player would ever need, to walk again or to stand at the title.
constexpr int kMostTapsToEscape = 2000;
constexpr Seconds kLongestPause = 0.5;
constexpr Seconds kLongestHold = 2;
constexpr int kMostSlides = 4;
/// Of the touches made where the party can walk, in percent.
constexpr int kWalkingShare = 60;
/// One touch in so many is followed by a kill, as a flat battery would do, and a continue.
constexpr int kTouchesPerKill = 500;
/// Of the touches made in the field menu, which has many buttons and one way out.
constexpr int kLeavingShare = 10;

struct Counts {
  int stages = 0;
  int touches = 0;
  int escapes = 0;
  int titles = 0;
  int battles = 0;
  int kills = 0;
  std::map<std::string_view, int> by_scene;
};

/// A careless finger, and a patient one that gets out of whatever the careless one got into.
class Fumbler {
 public:
  Fumbler(Player& player, std::uint64_t seed, Counts& counts)
      : player_(player), random_(seed), counts_(counts) {}

  void touch() {
    ++counts_.touches;
    ++counts_.by_scene[name_of(player_.scene_id())];
    const int kind = random_.below(100);
    // Walking is most of the game, and the menu would take most touches if it were not favoured.
    if (player_.can_walk() && random_.chance(kWalkingShare)) {
      walk();
    } else if (player_.store.get(key::menu) != 0 && random_.chance(kLeavingShare)) {
      leave_menu();
    } else if (kind < 45) {
      tap_a_button();
    } else if (kind < 65) {
      player_.tap(anywhere());
    } else if (kind < 80) {
      walk();
    } else if (kind < 90) {
      drag();
    } else {
      player_.press(anywhere());
      player_.wait(kLongestHold * random_.fraction());
      player_.release();
    }
    player_.wait(kLongestPause * random_.fraction());
    note_battle();
  }

  /// Now and then ends the game without warning and continues from one of its slots, which the
  /// careless finger may have saved anywhere.
  void kill_now_and_then(Language language) {
    if (random_.below(kTouchesPerKill) != 0) return;
    ++counts_.kills;
    player_.restart();
    std::vector<int> slots;
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
      if (Common_data(player_.game()).can_load(slot)) slots.push_back(slot);
    }
    if (slots.empty()) throw Failure("after a kill no slot can be continued");
    continue_game(player_, language, random_.one_of(slots));
  }

  /// Taps what is shown until the party can walk and moves, or the title is up; answers whether it
  /// came.
  bool escape() {
    ++counts_.escapes;
    for (int tap = 0; tap < kMostTapsToEscape; ++tap) {
      note_battle();
      if (!player_.director().fading()) {
        if (player_.scene_id() == SceneId::kTitle) {
          ++counts_.titles;
          return true;
        }
        if (player_.can_walk()) return moves();
      }
      // The whole party attacks: random orders would make a fight last for ever.
      if (const auto all_attack = player_.buttons("battle_eattack.png"); !all_attack.empty()) {
        player_.tap(all_attack.front()->screen_box().centre());
      } else if (random_.chance(30)) {
        player_.tap(kFreeSpot);
      } else {
        tap_a_button();
      }
      player_.wait(kLongestPause);
    }
    return false;
  }

 private:
  static constexpr std::array kWays = {Direction::kUp, Direction::kRight, Direction::kDown,
                                       Direction::kLeft};

  /// Whether a step one way or another moves the party, or hands the screen to the game.
  bool moves() {
    const int first = random_.below(std::ssize(kWays));
    for (int turn = 0; turn < std::ssize(kWays); ++turn) {
      const MapPoint before = player_.leader();
      player_.step(kWays.at(static_cast<size_t>((first + turn) % std::ssize(kWays))));
      if (!player_.game().map.get() || !player_.can_walk() || player_.leader() != before) {
        return true;
      }
    }
    return false;
  }

  void leave_menu() {
    for (const std::string_view way_out : {"footer_menu_1.png", "btn_modoru.png"}) {
      if (const auto shown = player_.buttons(way_out); !shown.empty()) {
        return player_.tap(shown.front()->screen_box().centre());
      }
    }
  }

  void note_battle() {
    const bool in_battle = player_.scene_id() == SceneId::kBattle;
    if (in_battle && !std::exchange(in_battle_, in_battle)) ++counts_.battles;
    in_battle_ = in_battle;
  }

  Vec2 anywhere() {
    return {static_cast<float>(random_.below(engine::kScreenWidth)),
            static_cast<float>(random_.below(engine::kScreenHeight))};
  }

  void tap_a_button() {
    const auto shown = player_.buttons();
    player_.tap(shown.empty() ? anywhere() : random_.one_of(shown)->screen_box().centre());
  }

  void walk() {
    const auto arrow = arrow_spot(player_.scene(), random_.one_of(kWays));
    player_.press(arrow ? *arrow : anywhere());
    player_.wait(kLongestHold * random_.fraction());
    player_.release();
  }

  void drag() {
    player_.press(anywhere());
    for (int slide = random_.between(1, kMostSlides); slide > 0; --slide) {
      player_.wait(engine::to_seconds(engine::kTick) * random_.between(1, 10));
      player_.slide(anywhere());
    }
    player_.release();
  }

  Player& player_;
  base::Random random_;
  Counts& counts_;
  bool in_battle_ = false;
};

void touch_stage(Player& player, const StageSave& save, int touches, const TouchOptions& options,
                 Counts& counts) {
  player.disk.content = save.store;
  player.restart();
  const Language language = save.story % 2 == 0 ? Language::kJapanese : Language::kEnglish;
  continue_game(player, language, save.slot);
  Fumbler hands(player, base::hash(fmt::format("{} {}", options.seed, save.story)), counts);
  try {
    for (int done = 1; done <= touches; ++done) {
      hands.touch();
      hands.kill_now_and_then(language);
      if ((done % kTouchesPerCheck == 0 || done == touches) && !hands.escape()) {
        throw Failure(
            fmt::format("after {} touches the party can neither walk nor reach the title", done));
      }
    }
  } catch (const std::exception& error) {
    throw Failure(fmt::format("{}\n{}", error.what(), player.describe_screen()));
  }
}

}  // namespace

void touch_at_random(const TouchOptions& options, Tally& tally) {
  const auto print = [&](std::string_view text) {
    if (options.print) options.print(text);
  };
  Counts counts;
  std::string rows;
  Player player(options.seed);
  int last_touched = -1;
  const auto touch_from = [&](const StageSave& save) {
    if (save.story <= last_touched) return;
    last_touched = save.story;
    const auto share = [&](int stage) {
      return static_cast<int>(static_cast<std::int64_t>(options.touches) * stage / kLastStage);
    };
    ++counts.stages;
    try {
      touch_stage(player, save, share(save.story) - share(save.story - 1), options, counts);
      ++tally.passed;
    } catch (const std::exception& error) {
      print(fmt::format("story {}: {}\n", save.story, error.what()));
      ++tally.failed;
    }
  };
  // The hasty play-through reaches each stage soonest, but may lose too often to go on: then the
  // thorough one plays the same seed for the stages that are left.
  for (const Temper temper : {Temper::kHasty, Temper::kThorough}) {
    Tally story;
    rows.clear();
    play_through({.seed = options.seed,
                  .temper = temper,
                  .print = [&](std::string_view line) { rows += line; },
                  .on_stage = touch_from},
                 story);
    if (story.failed == 0) break;
    print(rows);
    if (temper == Temper::kThorough) {
      ++tally.failed;
    } else {
      print("the hasty play-through stopped short: the thorough one plays the stages left\n");
    }
  }
  std::string scenes;
  for (const auto& [scene, touches] : counts.by_scene) {
    scenes += fmt::format("{}{} {}", scenes.empty() ? "" : ", ", touches, scene);
  }
  print(fmt::format(
      "{} touches from {} stages ({}): {} checks, {} at the title, {} battles, {} kills\n",
      counts.touches, counts.stages, scenes, counts.escapes, counts.titles, counts.battles,
      counts.kills));
}

}  // namespace drive
