#include "drive/playthrough/playthrough.h"

#include <fmt/core.h>

#include "battle/rules/encounter.h"
#include "core/keys.h"
#include "core/slot_keys.h"
#include "drive/player.h"
#include "drive/playthrough/chronicle.h"
#include "drive/playthrough/errands.h"
#include "drive/playthrough/facility_hands.h"
#include "drive/playthrough/first_aid.h"
#include "drive/playthrough/menu_hands.h"
#include "drive/playthrough/navigator.h"
#include "drive/playthrough/saves.h"
#include "drive/playthrough/wardrobe.h"
#include "drive/save_watch.h"
#include "explore/town/facility_overlays.h"

namespace drive {
namespace {

using namespace tarnwick;

/// The game is killed and continued at the start of one stage in so many; the seed says which.
constexpr int kStagesPerRestart = 7;
constexpr int kFightsPerSave = 5;
/// A boss is tried twice as the party is; each further try is earned with this many extra fights.
constexpr int kExtraFightsPerTry = 5;
constexpr int kMostDefeatsInStage = 20;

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
      if (stage().story != kLastStage) throw Failure("the game has ended early");
      chronicle_.close();
    } catch (const std::runtime_error& error) {
      chronicle_.close(fmt::format("{} (map {}, area {})", error.what(), store_.get(key::lastmap),
                                   store_.get(key::kai)));
    }
    return chronicle_.stages();
  }

 private:
  /// What the last walk was to end in.
  enum class Purpose { kErrand, kStoryScene, kExtraFight };
  /// Turning back to rest. The party does so only once for each try at a boss.
  enum class Retreat { kNone, kUnderWay, kDone };

  StageRecord& stage() { return chronicle_.stage(); }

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
        player_.push(purpose_ == Purpose::kStoryScene ? "btn_yes.png" : "btn_no.png");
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
    (boss ? stage().bosses : stage().fights).push_back(result);
    if (purpose_ == Purpose::kExtraFight) ++stage().extra_fights;
    ++fights_since_save_;
    if (result.won) return;
    if (stage().defeats() > kMostDefeatsInStage) throw Failure("the party keeps losing");
    const auto stage_of = [this](int slot) {
      return std::get<int>(value_of(store_, slot_copy(key::story_flg, slot)));
    };
    continued_from_ = slot_after_defeat(slot_, continued_from_, saved_stage_, stage_of);
    continue_from_save(continued_from_);
  }

  void continue_from_save(int slot) {
    continue_game(player_, options_.language, slot);
    errands_.look_around();
    fights_since_save_ = 0;
    retreat_ = Retreat::kNone;
  }

  // ---- While the party can walk ----

  void act() {
    if (std::exchange(purpose_, Purpose::kErrand) == Purpose::kStoryScene) errands_.look_around();
    if (saved_stage_ != stage().story) return begin_stage();

    tend_party();
    if (const auto way = errands_.detour()) return follow(*way);
    if (const auto way = way_to_rest()) return follow(*way);
    Way way = errands_.way_of_the_story();
    if (way.arrives && leads_to_battle(way.destination)) return approach_boss(std::move(way));
    follow_story(way);
  }

  void begin_stage() {
    saved_stage_ = stage().story;
    retreat_ = Retreat::kNone;
    has_new_things_ = true;
    errands_.look_around();
    save();
    if (options_.on_stage) options_.on_stage({saved_stage_, slot_, store_.snapshot()});
    if ((static_cast<std::uint64_t>(saved_stage_) + options_.seed) % kStagesPerRestart == 0) {
      player_.restart();
      continue_from_save(slot_);
    }
  }

  void tend_party() {
    if (std::exchange(has_new_things_, false)) {
      drink_tonics(menu_, store_);
      dress_party(menu_, store_);
    }
    // In a town, the inn and the church do it for less.
    if (player_.scene_id() != SceneId::kTown) {
      stage().heals += give_first_aid(menu_, store_, kFitToTravel);
    }
    if (fights_since_save_ >= kFightsPerSave && is_fit(store_, kFitToTravel)) save();
    menu_.close();
  }

  void save() {
    slot_ = slot_ % kSaveSlots + 1;
    menu_.save(slot_);
    // Continue and the lists would refuse a slot saved where the party cannot go on.
    saves_.check();
    menu_.close();
    fights_since_save_ = 0;
    continued_from_ = 0;
  }

  std::optional<Way> way_to_rest() {
    if (retreat_ != Retreat::kUnderWay && is_fit(store_, kExhausted)) return std::nullopt;
    std::optional<Way> way = is_fit(store_, kWhole) ? std::nullopt : errands_.way_to_rest();
    retreat_ = way ? Retreat::kUnderWay : Retreat::kDone;
    return way;
  }

  /// Stops a step short of the boss to train, heal and save.
  void approach_boss(Way way) {
    if (way.path.size() > 1) {
      way.path.pop_back();
      navigator_.walk(way.path);
      return;
    }
    const auto lost = std::ranges::count(stage().bosses, false, &BattleResult::won);
    if (stage().extra_fights < (lost - 1) * kExtraFightsPerTry) {
      purpose_ = Purpose::kExtraFight;
      if (navigator_.seek_fight(errands_.floor())) return;
    }
    stage().heals += give_first_aid(menu_, store_, kFitForBoss);
    menu_.close();
    if (retreat_ == Retreat::kNone && !is_fit(store_, kTooTiredForBoss)) {
      retreat_ = Retreat::kUnderWay;
      return;
    }
    save();
    follow_story(way);
  }

  void follow_story(const Way& way) {
    if (way.arrives) {
      purpose_ = Purpose::kStoryScene;
      chronicle_.await_story_scene();
    }
    follow(way);
  }

  void follow(const Way& way) {
    const TalkTarget* target = navigator_.follow(way);
    if (!target) return;
    if (Facility{target->conversation} == Facility::kInn) ++stage().heals.nights;
    do_business(player_, *target);
    errands_.note_visit(*target);
    has_new_things_ |= !is_small_talk(*target);
  }

  const PlaythroughOptions& options_;
  Player player_;
  const Store& store_ = player_.store;
  Chronicle chronicle_;
  Errands errands_{player_, options_.temper};
  Navigator navigator_{player_, chronicle_};
  MenuHands menu_{player_};
  SaveWatch saves_{player_};

  int slot_ = 0;            ///< The one last saved in.
  int continued_from_ = 0;  ///< The slot last continued from, until the party saves again.
  int saved_stage_ = 0;
  int fights_since_save_ = 0;
  Purpose purpose_ = Purpose::kErrand;
  Retreat retreat_ = Retreat::kNone;
  bool has_new_things_ = false;  ///< Since the party last dressed.
};

}  // namespace

std::vector<StageRecord> play_through(const PlaythroughOptions& options, Tally& tally) {
  return TestPlayer(options, tally).play();
}

}  // namespace drive
