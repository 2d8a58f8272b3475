// The limits within which the enemy table may be tuned.
#include "battle/rules/enemies.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>

#include "arena.h"
#include "base/text.h"

namespace tarnwick::battle {
namespace {

// Numbers up to this one are held to ranges and landmarks; those above it are held to fixed
// totals. Moving it shifts enemies from one check to the other.
constexpr int kLastRoamer = 133;

/// HP, attack, defence, speed, experience and money; the affinities to fire, thunder and wind; the
/// resistances to death, illusion, sleep, seal, defence down and speed down.
using Values = std::array<int, 15>;

// Flattens an enemy into one row of numbers, so that whole enemies can be compared or summed. The
// expected rows are matched by position alone, so the order here must stay that of Values.
Values values_of(const Enemy& enemy) {
  using enum Affliction;
  const auto to = [&](Element element) { return static_cast<int>(enemy.affinities.at(element)); };
  const auto against = [&](Affliction what) {
    return static_cast<int>(enemy.resistances.at(what));
  };
  return {enemy.hp,           enemy.at,
          enemy.df,           enemy.sp,
          enemy.exp,          enemy.gold,
          to(Element::kFire), to(Element::kThunder),
          to(Element::kWind), against(kDeath),
          against(kIllusion), against(kSleep),
          against(kSeal),     against(kDefenceDown),
          against(kSpeedDown)};
}

// Two rules hold for each of the four values: every roamer lies within its limits, and the sums
// rise from one band of numbers to the next. Single enemies may break the rise as long as their
// band does not.
TEST(Enemies, RoamersKeepToTheirRangesAndRiseWithTheirNumbers) {
  const struct {
    const char* what;
    int Enemy::*value;
    int least, most;
  } limits[] = {{"hp", &Enemy::hp, 3, 440},
                {"attack", &Enemy::at, 6, 210},
                {"exp", &Enemy::exp, 4, 9675},
                {"gold", &Enemy::gold, 4, 1400}};
  // From 133 down, the bands are 133-100, 99-66, 65-32 and 31-1. The last has only 31 enemies, and
  // a smaller sum is what is expected of it anyway.
  constexpr int kBand = 34;
  for (const auto& [what, value, least, most] : limits) {
    std::map<int, int> sum_by_band;
    for (int number = 1; number <= kLastRoamer; ++number) {
      const Enemy* enemy = find_enemy(number);
      // Stops the test here, as the lines below read through the pointer.
      ASSERT_NE(enemy, nullptr) << number;
      EXPECT_THAT(enemy->*value, testing::AllOf(testing::Ge(least), testing::Le(most)))
          << what << " of enemy " << number;
      // Counted from the top, so that the short band is the weakest.
      sum_by_band[(kLastRoamer - number) / kBand] += enemy->*value;
    }
    // Asking with contains ends the loop after the last band. Indexing in the condition would
    // insert an empty band each time.
    for (int band = 1; sum_by_band.contains(band); ++band) {
      EXPECT_LT(sum_by_band[band], sum_by_band[band - 1]) << what;
    }
  }
}

TEST(Enemies, IceSwordArtsAbsorbAndConfusionWorkAlikeOnAll) {
  // Values has no column for these two affinities and two resistances, so neither the landmarks
  // nor the totals below would notice a change to them.
  for (const Enemy& enemy : enemy_table()) {
    SCOPED_TRACE(enemy.number);
    EXPECT_EQ(enemy.affinities.at(Element::kIce), Affinity::kNormal);
    EXPECT_EQ(enemy.affinities.at(Element::kSword), Affinity::kNormal);
    EXPECT_EQ(enemy.resistances.at(Affliction::kAbsorb), Resistance::kUsual);
    EXPECT_EQ(enemy.resistances.at(Affliction::kConfusion), Resistance::kUsual);
  }
}

TEST(Enemies, TuningKeepsTheLandmarks) {
  // Read a row in the order of Values: enemy 1 has 4 HP, attack 6, defence 3, speed 4, and gives 4
  // experience and 4 money; then come three affinities and six resistances. These enemies must
  // match exactly, whatever is tuned around them.
  const std::map<int, Values> landmarks = {
      {1, {4, 6, 3, 4, 4, 4, 1, 0, 0, 0, 0, 0, 3, 1, 1}},
      {3, {6, 8, 6, 5, 7, 4, 1, 0, 0, 0, 0, 1, 3, 1, 1}},
      {12, {17, 14, 10, 50, 36, 30, 1, 1, 2, 0, 3, 0, 0, 1, 1}},
      {35, {42, 15, 38, 999, 118, 350, 2, 1, 2, 0, 0, 0, 0, 0, 1}},
      {45, {3, 40, 999, 120, 387, 180, 3, 0, 3, 3, 3, 3, 3, 3, 3}},
      {54, {20, 23, 450, 999, 384, 100, 1, 1, 0, 0, 0, 3, 1, 3, 1}},
      {71, {6, 55, 999, 150, 968, 300, 3, 0, 3, 0, 3, 3, 3, 3, 3}},
      {80, {380, 30, 0, 0, 1398, 120, 1, 0, 0, 0, 0, 2, 1, 0, 1}},
      {100, {50, 57, 100, 70, 1554, 1000, 0, 1, 1, 0, 3, 0, 0, 0, 1}},
      {111, {210, 145, 50, 60, 968, 1200, 0, 0, 0, 0, 0, 0, 3, 0, 1}},
      {128, {150, 160, 999, 120, 6510, 1400, 1, 0, 0, 3, 0, 2, 3, 1, 1}},
      {133, {440, 200, 200, 100, 9675, 300, 2, 1, 0, 3, 0, 2, 3, 0, 1}},
  };
  for (const auto& [number, values] : landmarks) {
    EXPECT_EQ(values_of(*find_enemy(number)), values) << number;
  }
}

TEST(Enemies, TuningLeavesTheStorysEnemiesAlone) {
  // The braces matter: without them the array would start with undefined numbers.
  Values totals{};
  for (const Enemy& enemy : enemy_table()) {
    if (enemy.number <= kLastRoamer) continue;
    // Adds column by column into the running totals. A failure therefore shows which value has
    // moved, but not in which enemy.
    std::ranges::transform(totals, values_of(enemy), totals.begin(), std::plus{});
  }
  EXPECT_EQ(totals,
            (Values{46853, 4928, 2528, 1874, 87390, 29575, 19, 7, 7, 84, 31, 57, 71, 2, 0}));
}

/// The action table, grouped by rows that choose alike: "0-5 A; 6-9 S217" attacks at rolls 0 to 5
/// and casts spell 217 at rolls 6 to 9; D is a double attack. It is what each enemy is, and no
/// tuning of the enemies' values may move it. After the bar, the enemies of the row.
constexpr std::string_view kActionTable = R"(
0-9 A | 1, 2, 3, 4, 6, 7, 10, 17, 19, 48, 50, 73, 74, 85, 86, 89, 90, 95, 101, 107, 111, 116, 117, 124, 901, 902, 903, 904, 905, 929
0-5 A; 6-9 D | 23, 29, 30, 34, 47, 51, 60, 65, 70, 77, 78, 81, 92, 114, 115, 123, 131, 133
0-5 A; 6-9 S61 | 13, 31, 62, 931
0-5 A; 6-9 S67 | 24, 42, 46, 59, 75
0-5 A; 6-9 S69 | 11, 21, 25, 33, 67, 71, 104
0-5 A; 6-9 S70 | 55
0-5 A; 6-9 S71 | 5, 39, 110
0-5 A; 6-9 S72 | 16
0-5 A; 6-9 S201 | 9, 906, 908
0-5 A; 6-9 S202 | 32, 36, 40
0-5 A; 6-9 S203 | 53, 79
0-5 A; 6-9 S204 | 88, 91, 93, 112, 113
0-5 A; 6-9 S205 | 125
0-5 A; 6-9 S209 | 8, 14, 22, 43, 68
0-5 A; 6-9 S210 | 52, 58, 96, 97, 130
0-5 A; 6-9 S215 | 20, 38, 909
0-5 A; 6-9 S216 | 80
0-5 A; 6-9 S217 | 119, 920
0-5 A; 6-9 S218 | 126
0-3 A; 4-6 D; 7-9 S67 | 56, 87
0-3 A; 4-6 D; 7-9 S69 | 44
0-3 A; 4-6 D; 7-9 S70 | 28, 72
0-3 A; 4-6 D; 7-9 S201 | 910
0-3 A; 4-6 D; 7-9 S202 | 923
0-3 A; 4-6 D; 7-9 S203 | 69, 106
0-3 A; 4-6 D; 7-9 S204 | 109
0-3 A; 4-6 D; 7-9 S206 | 933
0-3 A; 4-6 D; 7-9 S217 | 103, 913, 916
0-3 A; 4-6 S61; 7-9 S201 | 911
0-3 A; 4-6 S61; 7-9 S202 | 927
0-3 A; 4-6 S69; 7-9 S71 | 84
0-3 A; 4-6 S69; 7-9 S209 | 928
0-3 A; 4-6 S70; 7-9 S61 | 66
0-3 A; 4-6 S70; 7-9 S201 | 15
0-3 A; 4-6 S71; 7-9 S69 | 41, 118
0-3 A; 4-6 S72; 7-9 S71 | 63
0-3 A; 4-6 S201; 7-9 S71 | 12, 907
0-3 A; 4-6 S201; 7-9 S209 | 925
0-3 A; 4-6 S202; 7-9 S201 | 922
0-3 A; 4-6 S202; 7-9 S215 | 924
0-3 A; 4-6 S203; 7-9 S70 | 98
0-3 A; 4-6 S203; 7-9 S204 | 76
0-3 A; 4-6 S203; 7-9 S216 | 64
0-3 A; 4-6 S203; 7-9 S217 | 94
0-3 A; 4-6 S204; 7-9 S61 | 99
0-3 A; 4-6 S204; 7-9 S205 | 120
0-3 A; 4-6 S205; 7-9 S218 | 121
0-3 A; 4-6 S209; 7-9 S71 | 27, 127
0-3 A; 4-6 S210; 7-9 S201 | 18
0-3 A; 4-6 S210; 7-9 S209 | 57
0-3 A; 4-6 S215; 7-9 S71 | 45, 49
0-3 A; 4-6 S216; 7-9 S69 | 54
0-3 A; 4-6 S216; 7-9 S201 | 26
0-3 A; 4-6 S216; 7-9 S202 | 37
0-3 A; 4-6 S216; 7-9 S203 | 61
0-3 A; 4-6 S217; 7-9 S61 | 105
0-3 A; 4-6 S217; 7-9 S205 | 102
0-3 A; 4-6 S218; 7-9 S205 | 122
0-3 A; 4-5 D; 6-9 S217 | 108
0-3 A; 4-5 D; 6-7 S67; 8-9 S71 | 100
0-3 A; 4-5 D; 6-7 S216; 8-9 S204 | 82
0-3 A; 4-5 S60; 6-7 S61; 8-9 S69 | 129
0-3 A; 4-5 S72; 6-7 S61; 8-9 S71 | 35
0-3 A; 4-5 S204; 6-7 S69; 8-9 S217 | 83
0-3 A; 4-5 S204; 6-7 S205; 8-9 S206 | 128
0-3 A; 4-5 S206; 6-7 S67; 8-9 S70 | 132
0-2 A; 3-5 D; 6-7 S203; 8-9 S72 | 917
0-2 A; 3-5 D; 6-7 S205; 8-9 S217 | 926
0-2 A; 3-5 D; 6-7 S216; 8-9 S67 | 918
0-2 A; 3-5 S61; 6-7 S69; 8-9 S209 | 935
0-2 A; 3-5 S67; 6-7 S69; 8-9 S72 | 921
0-2 A; 3-5 S69; 6-7 S209; 8-9 S67 | 930
0-2 A; 3-5 S71; 6-7 S69; 8-9 S72 | 912
0-1 A; 2-3 D; 4-5 S206; 6-7 S205; 8-9 S210 | 937
0-1 A; 2-3 D; 4-5 S207; 6-7 S219; 8-9 S210 | 936
0-1 A; 2-3 D; 4-5 S217; 6-7 S205; 8-9 S210 | 919
0-1 A; 2-3 S67; 4-5 S210; 6-7 S72; 8-9 S205 | 934
0-1 A; 2-3 S70; 4-5 S202; 6-7 S67; 8-9 S72 | 915
0-1 A; 2-3 S202; 4-5 S216; 6-7 S69; 8-9 S67 | 914
0-1 A; 2-3 S206; 4-5 S36; 6-7 S61; 8-9 S210 | 932
)";

// The rolls are a view into kActionTable, which lives as long as the program, so rows may outlive
// the function that makes them.
struct ActionRow {
  std::string_view rolls;
  std::vector<int> enemies;
};

std::vector<ActionRow> action_table() {
  std::vector<ActionRow> rows;
  // The raw string begins and ends with a line break. Without the outer trim, the empty first line
  // would have no second half and at(1) would throw.
  for (const std::string_view line : base::split(base::trim(kActionTable), '\n')) {
    const std::vector<std::string_view> halves = base::split(line, '|');
    // The reference holds only until the next row is added, which is after its numbers are filled
    // in.
    ActionRow& row = rows.emplace_back(ActionRow{base::trim(halves.at(0)), {}});
    for (const std::string_view number : base::split(halves.at(1), ',')) {
      row.enemies.push_back(std::stoi(std::string(base::trim(number))));
    }
  }
  return rows;
}

/// What a row of the table does at each roll, written as the data writes it.
std::array<std::string, kActionRolls> expand(std::string_view rolls) {
  // Rolls that no part covers stay empty, and an empty text equals nothing that written gives, so
  // a gap in a row shows up as a mismatch.
  std::array<std::string, kActionRolls> actions;
  for (const std::string_view part : base::split(rolls, ';')) {
    int first = 0;
    int last = 0;
    char action = 0;
    int spell = 0;
    // sscanf needs a terminated string, which a view into the table is not.
    const std::string text(base::trim(part));
    const int read = std::sscanf(text.c_str(), "%d-%d %c%d", &first, &last, &action, &spell);
    // "0-5 A" fills three fields and "6-9 S217" all four, so three is the least that makes sense.
    EXPECT_GE(read, 3) << text;
    // Both ends count: "0-3 A; 4-6 D; 7-9 S203" becomes four times A, three times D and three
    // times 203. A roll beyond the last makes at() throw.
    for (int roll = first; roll <= last; ++roll) {
      actions.at(roll) = action == 'S' ? std::to_string(spell) : std::string(1, action);
    }
  }
  return actions;
}

// Must spell actions just as expand does: a spell is its bare number, without the S. G and T
// appear in no row of the table, so an enemy that defends or strikes three times fails the
// comparison.
std::string written(const EnemyAction& action) {
  // The command is asked first, since the number of hits tells attacks apart and says nothing
  // about a spell.
  if (action.command == Command::kMagic) return std::to_string(action.spell);
  if (action.command == Command::kDefend) return "G";
  return action.hits == 2 ? "D" : action.hits == 3 ? "T" : "A";
}

TEST(Enemies, EveryEnemyActsAtEachRollAsItsTableRowSays) {
  std::size_t listed = 0;
  for (const auto& [rolls, enemies] : action_table()) {
    const auto expected = expand(rolls);
    for (const int number : enemies) {
      const Enemy* enemy = find_enemy(number);
      ASSERT_NE(enemy, nullptr) << number;
      std::array<std::string, kActionRolls> actions;
      std::ranges::transform(enemy->actions, actions.begin(), written);
      EXPECT_EQ(actions, expected) << "enemy " << number << " should act as " << rolls;
      ++listed;
    }
  }
  // Each listed number was found above, so an enemy left out of the rows makes the count too
  // small, and one listed twice makes it too large.
  EXPECT_EQ(listed, enemy_table().size());
}

class EnemyTurns : public Arena {
 protected:
  /// A random source whose next roll of an enemy's action is `roll`.
  static base::Random rolling(int roll) {
    // Tries seeds until one has the wanted first draw. The roll must lie between 0 and
    // kActionRolls - 1, or the search would not end.
    for (std::uint64_t seed = 1;; ++seed) {
      base::Random probe(seed);
      // The probe has already used up that draw, so a fresh source with the same seed is returned.
      if (probe.below(kActionRolls) == roll) return base::Random(seed);
    }
  }
};

// The rolls tried are the first and last of each of the three stretches, where a boundary off by
// one would show.
TEST_F(EnemyTurns, TheTurnDoesWhatTheRollPicks) {
  // Enemy 69 attacks at rolls 0 to 3, attacks twice at 4 to 6 and breathes spell 203 at 7 to 9.
  for (const auto& [roll, opening, spell] : {std::tuple{0, "attack!", 0},
                                             {3, "attack!", 0},
                                             {4, "double attack!", 0},
                                             {6, "double attack!", 0},
                                             {7, "", 203},
                                             {9, "", 203}}) {
    SCOPED_TRACE(roll);
    Fight fight = against({69});
    // Enough HP that no member falls during the turn.
    for (const Slot slot : fight.standing_members()) fight[slot].now_hp = fight[slot].max_hp = 999;
    // Set only once the fight is built, because building it may draw as well, and the next draw
    // must be the action's roll. The fight sees the new seed because it refers to the fixture's
    // source.
    random = rolling(roll);
    Turn turn(fight, kFirstEnemy);
    bool confused_acts = false;
    Enemy_Attack(turn, confused_acts);
    const std::vector<Beat> beats = turn.take_beats();
    ASSERT_FALSE(beats.empty());
    // The enemy's choice is left in its own order, where it can be read after the turn.
    const Order& order = fight[kFirstEnemy].order;
    if (spell != 0) {
      EXPECT_EQ(order.command, Command::kMagic);
      EXPECT_EQ(order.spell, spell);
    } else {
      EXPECT_EQ(order.command, Command::kAttack);
      EXPECT_THAT(beats.front().message, testing::EndsWith(opening));
      // A double attack also ends in "attack!", so the check above would accept it in place of a
      // single one. This one demands that both sides agree on "double".
      EXPECT_EQ(beats.front().message.ends_with("double attack!"),
                std::string_view(opening) == "double attack!");
    }
  }
}

}  // namespace
}  // namespace tarnwick::battle
