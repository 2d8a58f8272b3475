#include "drive/playthrough/playthrough.h"

#include <fmt/core.h>

#include "app/touch_spots.h"
#include "base/log.h"
#include "battle/rules/encounter.h"
#include "core/keys.h"
#include "drive/player.h"
#include "drive/playthrough/chronicle.h"
#include "drive/playthrough/errands.h"
#include "drive/playthrough/facility_hands.h"
#include "drive/playthrough/first_aid.h"
#include "drive/playthrough/legs.h"
#include "drive/playthrough/menu_hands.h"
#include "drive/playthrough/wardrobe.h"

namespace drive {
namespace {

using namespace tarnwick;

constexpr int kLastStage = 96;
/// The game is killed and continued at the start of one stage in so many; the seed says which.
constexpr int kStagesPerRestart = 7;
constexpr int kFightsPerSave = 5;
/// A boss is tried twice as the party is; each further defeat earns this many extra fights.
constexpr int kExtraFightsPerDefeat = 5;
constexpr int kMostDefeatsInStage = 15;

// With less than this left after first aid, the party turns back to rest.
constexpr Fitness kExhausted{.hp = 0.5, .mp = 0.05};
constexpr Fitness kTooTiredForBoss{.hp = 0.8, .mp = 0.4};

class TestPlayer {
 public:
  TestPlayer(const PlaythroughOptions& options, Tally& tally)
      : options_(options), player_(options.seed), chronicle_(player_, options, tally) {}

  std::vector<StageRecord> play() {
    try {
      begin_new_game(player_, options_.language);
      while (regain_control()) act();
      if (chronicle_.stage().story != kLastStage) throw Failure("the game has ended early");
      chronicle_.close();
    } catch (const std::runtime_error& error) {
      chronicle_.close(fmt::format("{} (map {}, area {})", error.what(), store_.get(key::lastmap),
                                   store_.get(key::kai)));
    }
    return chronicle_.stages();
  }

 private:
  // ---- While the game has the screen ----

  /// Reads, answers, fights and continues until the party can walk. False once the game is won.
  bool regain_control() {
    while (true) {
      player_.tap_until([this] {
        chronicle_.watch();
        return needs_decision();
      });
      if (player_.scene_id() == SceneId::kBattle) {
        fight();
      } else if (player_.scene_id() == SceneId::kTitle) {
        if (store_.get(key::gameclear) != 1) throw Failure("the game has fallen back to the title");
        return false;
      } else if (player_.can_walk()) {
        return true;
      } else {
        // Only the story's own questions get a yes: small talk may offer to change the party.
        player_.push(follows_story_ ? "btn_yes.png" : "btn_no.png");
      }
    }
  }

  bool needs_decision() {
    if (player_.director().fading()) return false;
    const SceneId scene = player_.scene_id();
    return scene == SceneId::kBattle || scene == SceneId::kTitle || player_.can_walk() ||
           (store_.get(key::animestop) == 1 && player_.sees_button("btn_yes.png"));
  }

  void fight() {
    const bool boss = battle::story_fight(store_) != nullptr;
    if (boss) chronicle_.photograph_boss();
    const BattleResult result = fight_battle(player_);
    base::log_debug("fight on map {} with {}/{}/{}: {} in {} rounds, taking {:.0f}%",
                    store_.get(key::lastmap), store_.get(key::eno(5)), store_.get(key::eno(6)),
                    store_.get(key::eno(7)), result.won ? "won" : "lost", result.rounds,
                    100 * result.damage_taken);
    StageRecord& stage = chronicle_.stage();
    (boss ? stage.bosses : stage.fights).push_back(result);
    ++fights_since_save_;
    if (!boss && training_) {
      ++stage.extra_fights;
      --extra_fights_owed_;
    }
    if (result.won) return;

    if (stage.defeats() > kMostDefeatsInStage) throw Failure("the party keeps losing");
    if (boss && stage.bosses.size() > 1) extra_fights_owed_ += kExtraFightsPerDefeat;
    continue_from_save();
  }

  void continue_from_save() {
    continue_game(player_, options_.language, slot_);
    errands_.look_around();
    fights_since_save_ = 0;
    retreating_ = has_retreated_ = false;
  }

  // ---- While the party can walk ----

  void act() {
    training_ = false;
    if (std::exchange(follows_story_, false)) errands_.look_around();
    if (saved_stage_ != chronicle_.stage().story) return begin_stage();

    tend_party();
    if (const auto way = errands_.detour()) return follow(*way);
    if (retreating_ || !is_fit(store_, kExhausted)) {
      const auto way = errands_.way_to_rest();
      retreating_ = way && !is_fit(store_, {.hp = 1, .mp = 1});
      if (retreating_) return follow(*way);
    }
    Way way = errands_.way_of_the_story();
    if (way.arrives && leads_to_battle(way.destination)) return approach_boss(std::move(way));
    follow_story(way);
  }

  void begin_stage() {
    saved_stage_ = chronicle_.stage().story;
    has_retreated_ = false;
    has_new_things_ = true;
    errands_.look_around();
    save();
    if (options_.on_stage) options_.on_stage({saved_stage_, slot_, store_.snapshot()});
    if ((static_cast<std::uint64_t>(saved_stage_) + options_.seed) % kStagesPerRestart == 0) {
      player_.restart();
      continue_from_save();
    }
  }

  void tend_party() {
    if (std::exchange(has_new_things_, false)) {
      drink_tonics(menu_, store_);
      dress_party(menu_, store_);
    }
    // In a town, the inn and the church do it for less.
    if (player_.scene_id() != SceneId::kTown) give_first_aid(menu_, store_, kFitToTravel);
    if (fights_since_save_ >= kFightsPerSave && is_fit(store_, kFitToTravel)) save();
    menu_.close();
  }

  void save() {
    slot_ = slot_ % kSaveSlots + 1;
    menu_.save(slot_);
    menu_.close();
    fights_since_save_ = 0;
  }

  /// Stops a step short of the boss to train, heal and save, or to turn back once if it must.
  void approach_boss(Way way) {
    if (way.path.size() > 1) {
      way.path.pop_back();
      stroll(way.path);
      return;
    }
    if (extra_fights_owed_ > 0 && pace_for_fight()) return;
    give_first_aid(menu_, store_, kFitForBoss);
    menu_.close();
    if (!is_fit(store_, kTooTiredForBoss) && !std::exchange(has_retreated_, true)) {
      retreating_ = true;
      return;
    }
    save();
    follow_story(way);
  }

  /// Walks to and fro until enemies come. False where none live.
  bool pace_for_fight() {
    const Floor& floor = errands_.floor();
    if (!battle::is_inhabited(floor.situation().map, floor.situation().area)) return false;
    const MapPoint start = player_.leader();
    for (const Direction out : kDirections) {
      if (floor.ground(stepped(start, out)) != Ground::kOpen) continue;
      const Path back = Walks(floor, stepped(start, out)).path_to(start);
      training_ = true;
      while (stroll({out, back.front()})) chronicle_.watch();
      return true;
    }
    return false;
  }

  void follow_story(const Way& way) {
    follows_story_ = way.arrives;
    if (way.arrives) chronicle_.await_story_scene();
    follow(way);
  }

  void follow(const Way& way) {
    const auto place = [](const MapRow* row) { return row->line.place(); };
    base::log_debug("{} steps to {}", way.steps, std::visit(place, way.destination));
    if (way.warp) return menu_.warp(*way.warp);
    const bool undisturbed = stroll(way.path);
    const auto* target = std::get_if<const TalkTarget*>(&way.destination);
    if (undisturbed && !(target && way.arrives)) throw Failure("an exit or an event does not work");
    if (!undisturbed) return;
    press_ok(player_, way.facing);
    do_business(player_, **target);
    errands_.done(**target);
    has_new_things_ |= !is_small_talk(**target);
  }

  bool stroll(const Path& path) {
    const Stroll walked = walk(player_, path);
    chronicle_.stage().steps += walked.steps;
    return walked.undisturbed;
  }

  const PlaythroughOptions& options_;
  Player player_;
  const Store& store_ = player_.store;
  Chronicle chronicle_;
  Errands errands_{player_};
  MenuHands menu_{player_};

  int slot_ = 0;  ///< The one last saved in.
  int saved_stage_ = 0;
  int fights_since_save_ = 0;
  int extra_fights_owed_ = 0;
  bool follows_story_ = false;  ///< The last walk was to end in a scene of the story.
  bool training_ = false;       ///< The last walk sought a fight.
  bool retreating_ = false;
  bool has_retreated_ = false;  ///< From this stage's boss, since the last defeat.
  bool has_new_things_ = false;
};

}  // namespace

std::vector<StageRecord> play_through(const PlaythroughOptions& options, Tally& tally) {
  return TestPlayer(options, tally).play();
}

}  // namespace drive
