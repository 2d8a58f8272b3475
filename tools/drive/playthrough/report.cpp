#include "drive/playthrough/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace drive {
namespace {

constexpr int kOpeningStage = 3;
constexpr int kMostExtraFights = 20;

struct Milestone {
  int story;
  int level;
};
constexpr std::array<Milestone, 2> kMilestones{{{46, 20}, {91, 40}}};
constexpr int kLevelTolerance = 5;

/// Fewer fights than this may well go by without a scratch.
constexpr size_t kFightsThatTell = 30;
// What so many ordinary fights in a row should cost at the least, on average: a share of the
// party's HP, and rounds. The first hour's and the last dungeon's fights are the shortest.
constexpr double kLeastDamage = 0.02;
constexpr double kLeastRounds = 1.0;
// And all the ordinary fights of a game, on average.
constexpr double kLeastDamageInAll = 0.08;
constexpr double kLeastRoundsInAll = 2.0;

/// The thorough player may lose a fight to bad luck, but not more in a whole game.
constexpr int kMostDefeats = 2;

/// From this stage on, the bosses should bring the party down to this share of its HP, on
/// average, and those of the last stages to the next. One boss alone is too much a matter of luck:
/// the last leaves the same game anywhere between 10 % and 83 %.
constexpr int kFirstTellingBoss = 13;
constexpr double kHighestLowPoint = 0.8;
constexpr int kFirstOfTheLastBosses = 90;
constexpr double kHighestLowPointAtTheEnd = 0.7;
constexpr int kLastBossStage = 96;

/// The stages before this one are the opening, which should be a ramp: none of its ordinary fights
/// should take more than this share of the party's HP in one round, bar a deadly attack.
constexpr int kFirstStageAfterTheOpening = 13;
constexpr double kMostOfAnOpeningRound = 0.5;

constexpr std::string_view kColumns = "{:>5} {:>5} {:>7} {:>6} {:>6} {:>5} {:>7} {:>7} {:>6} {:>6}";

template <typename Figure>
double mean(std::span<const BattleResult> battles, Figure BattleResult::*figure) {
  double sum = 0;
  for (const BattleResult& battle : battles) sum += battle.*figure;
  return sum / static_cast<double>(battles.size());
}

std::string percent(double share) { return fmt::format("{:.0f}%", 100 * share); }

std::string columns(std::string_view name, const StageRecord& stage) {
  const auto& fights = stage.fights;
  return fmt::format(
      kColumns, name, stage.level, stage.money, stage.steps, fights.size() + stage.bosses.size(),
      stage.extra_fights, stage.defeats(), fmt::format("{:.1f}", stage.minutes),
      fights.empty() ? "-" : fmt::format("{:.1f}", mean(fights, &BattleResult::rounds)),
      // To a tenth, since the whole game's share is held to a whole percent.
      fights.empty() ? "-"
                     : fmt::format("{:.1f}%", 100 * mean(fights, &BattleResult::damage_taken)));
}

}  // namespace

int StageRecord::defeats() const {
  return static_cast<int>(std::ranges::count(fights, false, &BattleResult::won) +
                          std::ranges::count(bosses, false, &BattleResult::won));
}

std::string table_heading() {
  return fmt::format(kColumns, "story", "level", "money", "steps", "fights", "extra", "defeats",
                     "minutes", "rounds", "damage") +
         "  boss\n";
}

std::string table_row(const StageRecord& stage) {
  std::string row = columns(std::to_string(stage.story), stage);
  if (!stage.bosses.empty()) {
    const BattleResult& last = stage.bosses.back();
    row += fmt::format("  {} rounds, down to {}", last.rounds, percent(last.lowest_hp));
    if (stage.bosses.size() > 1) row += fmt::format(", try {}", stage.bosses.size());
  }
  return row + "\n";
}

Heals StageRecord::all_heals() const {
  Heals all = heals;
  for (const auto* battles : {&fights, &bosses}) {
    for (const BattleResult& battle : *battles) all += battle.heals;
  }
  return all;
}

StageRecord total_of(const std::vector<StageRecord>& stages) {
  StageRecord total;
  for (const StageRecord& stage : stages) {
    total.level = stage.level;
    total.money = stage.money_left;
    total.money_left = stage.money_left;
    total.steps += stage.steps;
    total.fights.insert(total.fights.end(), stage.fights.begin(), stage.fights.end());
    total.extra_fights += stage.extra_fights;
    total.bosses.insert(total.bosses.end(), stage.bosses.begin(), stage.bosses.end());
    total.heals += stage.heals;
    total.minutes += stage.minutes;
  }
  return total;
}

std::string table_total(const std::vector<StageRecord>& stages) {
  const StageRecord total = total_of(stages);
  const Heals heals = total.all_heals();
  // The worst round of the opening's ordinary fights, and the stage where it came.
  const auto worst_in_opening = [&](double BattleResult::*round) {
    std::pair<double, int> worst{0, 0};
    for (const StageRecord& stage : stages) {
      if (stage.story >= kFirstStageAfterTheOpening) break;
      for (const BattleResult& fight : stage.fights) {
        if (fight.*round > worst.first) worst = {fight.*round, stage.story};
      }
    }
    return worst;
  };
  const auto [worst, worst_story] = worst_in_opening(&BattleResult::worst_round);
  const auto [plain, plain_story] = worst_in_opening(&BattleResult::worst_plain_round);
  return columns("all", total) +
         fmt::format("\nhealed with {} potions, {} spells and {} nights at an inn\n", heals.potions,
                     heals.spells, heals.nights) +
         fmt::format(
             "the opening's worst round of an ordinary fight took {} (story {}), and {} "
             "without a deadly attack (story {})\n",
             percent(worst), worst_story, percent(plain), plain_story);
}

std::vector<std::string> imbalances(const std::vector<StageRecord>& stages) {
  const StageRecord& stage = stages.back();
  std::vector<std::string> found;
  if (stage.story == kOpeningStage && stage.defeats() > 0) {
    found.emplace_back("an opening fight was lost");
  }
  if (stage.story < kFirstStageAfterTheOpening && !stage.fights.empty()) {
    const double worst =
        std::ranges::max_element(stage.fights, {}, &BattleResult::worst_plain_round)
            ->worst_plain_round;
    if (worst > kMostOfAnOpeningRound) {
      found.push_back(
          fmt::format("one round of an ordinary fight took {} of the party's HP", percent(worst)));
    }
  }
  if (stage.extra_fights > kMostExtraFights) {
    found.push_back(fmt::format("it took {} extra fights", stage.extra_fights));
  }
  for (const auto [story, level] : kMilestones) {
    if (stage.story == story && std::abs(stage.level - level) > kLevelTolerance) {
      found.push_back(fmt::format("level {} is too far from {}", stage.level, level));
    }
  }
  const StageRecord total = total_of(stages);
  const std::span<const BattleResult> fights(total.fights);
  if (!stage.fights.empty() && fights.size() >= kFightsThatTell) {
    const auto last = fights.last(kFightsThatTell);
    if (mean(last, &BattleResult::damage_taken) < kLeastDamage) {
      found.emplace_back("the last ordinary fights have cost next to nothing");
    }
    if (mean(last, &BattleResult::rounds) < kLeastRounds) {
      found.emplace_back("the last ordinary fights have ended at once");
    }
  }
  if (stage.defeats() > 0 && total.defeats() > kMostDefeats) {
    found.push_back(fmt::format("the party has lost {} times", total.defeats()));
  }
  if (stage.story == kLastBossStage && !fights.empty()) {
    if (mean(fights, &BattleResult::damage_taken) < kLeastDamageInAll) {
      found.emplace_back("the ordinary fights have cost little");
    }
    if (mean(fights, &BattleResult::rounds) < kLeastRoundsInAll) {
      found.emplace_back("the ordinary fights have been short");
    }
  }
  if (stage.story == kLastBossStage && !stage.bosses.empty()) {
    // The last try at each boss: those that tell, and those of the last stages.
    std::vector<BattleResult> bosses;
    std::vector<BattleResult> last_bosses;
    for (const StageRecord& each : stages) {
      if (each.bosses.empty()) continue;
      if (each.story >= kFirstTellingBoss) bosses.push_back(each.bosses.back());
      if (each.story >= kFirstOfTheLastBosses) last_bosses.push_back(each.bosses.back());
    }
    if (mean(std::span(std::as_const(bosses)), &BattleResult::lowest_hp) > kHighestLowPoint) {
      found.emplace_back("the bosses have hardly hurt the party");
    }
    if (mean(std::span(std::as_const(last_bosses)), &BattleResult::lowest_hp) >
        kHighestLowPointAtTheEnd) {
      found.emplace_back("the last bosses have hardly hurt the party");
    }
  }
  return found;
}

}  // namespace drive
