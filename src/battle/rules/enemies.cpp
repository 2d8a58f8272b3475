#include "battle/rules/enemies.h"

#include <fmt/core.h>

#include "base/text.h"
#include "battle/rules/columns.h"

namespace tarnwick::battle {
namespace {

constexpr int kWidestSpacing = 2;

int up_to(const base::Row& row, std::string_view column, int highest) {
  const int value = row.integer(column);
  if (value < 0 || value > highest) row.fail(fmt::format("{} is not 0 to {}", column, highest));
  return value;
}

/// A: attack, D: double attack, T: triple attack, G: defend, a number: that spell.
EnemyAction parse_action(const base::Row& row, std::string_view word) {
  if (word == "A") return {};
  if (word == "D") return {.hits = 2};
  if (word == "T") return {.hits = 3};
  if (word == "G") return {.command = Command::kDefend};
  const int spell = row.line().to_int(word);
  if (find_battle_spell(spell) == nullptr)
    row.fail(fmt::format("spell {} does nothing in battle", spell));
  return {.command = Command::kMagic, .spell = spell};
}

Enemy parse_enemy(const base::Row& row) {
  Enemy enemy;
  enemy.line = row.line();
  enemy.number = row.integer("number");
  enemy.name = {row.text("en"), row.text("ja")};
  enemy.hp = row.integer("hp");
  enemy.at = row.integer("attack");
  enemy.df = row.integer("defence");
  enemy.sp = row.integer("speed");
  enemy.exp = row.integer("exp");
  enemy.gold = row.integer("gold");
  enemy.drop = row.integer("drop");
  enemy.drop_rate = row.integer("drop_rate");
  enemy.quest = row.integer("quest");
  // A column for each element: 0 normal, 1 weak (x 1.2), 2 resistant (x 0.6), 3 immune.
  for (const auto& [column, element] : kElementWords) {
    enemy.affinities[element] = Affinity{up_to(row, column, static_cast<int>(Affinity::kImmune))};
  }
  // A column for each affliction that can befall an enemy, giving how often in a hundred it takes
  // hold: 0 is 65, 1 always, 2 is 64, 3 never, 4 is 85.
  for (const auto& [column, affliction] : kAfflictionWords) {
    if (affliction == Affliction::kPoison || affliction == Affliction::kParalysis) continue;
    enemy.resistances[affliction] =
        Resistance{up_to(row, column, static_cast<int>(Resistance::kLow))};
  }
  enemy.spacing = up_to(row, "spacing", kWidestSpacing);
  // One action for each roll, from roll 0 on.
  const std::vector<std::string_view> words = base::words(row.cell("actions"));
  if (words.size() != kActionRolls) {
    row.fail(fmt::format("actions needs one for each of the {} rolls", kActionRolls));
  }
  for (std::size_t roll = 0; roll < kActionRolls; ++roll) {
    enemy.actions.at(roll) = parse_action(row, words[roll]);
  }
  if (enemy.hp < 1) row.fail("an enemy needs HP");
  return enemy;
}

}  // namespace

std::string Enemy::picture() const { return fmt::format("enemy{}.png", number); }

const std::vector<Enemy>& enemy_table() {
  static const auto table = base::read_table("battle/enemies.tsv", parse_enemy);
  return table;
}

const Enemy* find_enemy(int number) { return find_numbered(enemy_table(), number); }

}  // namespace tarnwick::battle
