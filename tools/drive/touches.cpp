#include "drive/touches.h"

#include <fmt/core.h>

#include <map>

#include "app/touch_spots.h"
#include "base/random.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/playthrough.h"
#include "drive/save_watch.h"
#include "drive/way_out.h"
#include "engine/button.h"
#include "engine/scene.h"

namespace drive {
namespace {

using namespace tarnwick;
using engine::Seconds;
using engine::Vec2;

/// After so many touches, and after the last, the player must be able to get back to the game.
constexpr int kTouchesPerCheck = 100;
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
  int battles = 0;
  int kills = 0;
  /// The slots that the touches saved, each checked as Continue checks it.
  int saves = 0;
  std::map<std::string_view, int> by_scene;
  WayOutCounts way_out;
};

/// A careless finger, and a patient one that gets out of whatever the careless one got into.
class Fumbler {
 public:
  Fumbler(Player& player, std::uint64_t seed, Counts& counts)
      : player_(player),
        random_(seed),
        counts_(counts),
        way_out_(player, base::hash("way out", seed), counts.way_out),
        saves_(player) {}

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
    check_saves();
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

  /// Gets back to where the party walks, or to the title; see WayOut::find.
  void escape() {
    way_out_.find();
    check_saves();
  }

  /// Requires that every slot saved since the last look is one that the game can continue.
  void check_saves() { counts_.saves += saves_.check(); }

 private:
  static constexpr std::array kWays = {Direction::kUp, Direction::kRight, Direction::kDown,
                                       Direction::kLeft};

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
  WayOut way_out_;
  SaveWatch saves_;
  bool in_battle_ = false;
};

void touch_stage(Player& player, const StageSave& save, int touches, const TouchOptions& options,
                 Counts& counts) {
  player.disk.content = save.store;
  player.restart();
  const Language language = save.story % 2 == 0 ? Language::kJapanese : Language::kEnglish;
  continue_game(player, language, save.slot);
  Fumbler hands(player, base::hash(fmt::format("{} {}", options.seed, save.story)), counts);
  int done = 0;
  try {
    while (done < touches) {
      ++done;
      hands.touch();
      hands.kill_now_and_then(language);
      if (done % kTouchesPerCheck == 0 || done == touches) hands.escape();
    }
  } catch (const std::exception& error) {
    throw Failure(
        fmt::format("after touch {} of {} from its save (--touches {} --seed {} plays it "
                    "again): {}\n{}\n{}",
                    done, touches, options.touches, options.seed, error.what(),
                    player.describe_place(), player.describe_screen()));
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
  const WayOutCounts& way_out = counts.way_out;
  print(fmt::format(
      "{} touches from {} stages ({}): {} battles, {} kills, {} saves checked; {} ways out, {} to "
      "the title, with {} taps on the screens' ways out (at most {} in one), {} on other buttons "
      "and {} waits for someone in the way\n",
      counts.touches, counts.stages, scenes, counts.battles, counts.kills, counts.saves,
      way_out.searches, way_out.titles, way_out.taps, way_out.most_taps, way_out.blind_taps,
      way_out.waits));
}

}  // namespace drive
