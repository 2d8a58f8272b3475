// The enemy table: what each species is worth, resists and does.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/data.h"
#include "battle/rules/actions.h"
#include "battle/rules/fighter.h"
#include "core/texts.h"

namespace tarnwick::battle {

/// How readily an affliction takes hold; the enemy table holds these numbers.
enum class Resistance { kUsual = 0, kNone = 1, kWary = 2, kImmune = 3, kLow = 4 };

/// An enemy's turn draws a roll below this, and its row of the action table says what it does.
constexpr int kActionRolls = 10;

/// One of the things an enemy may do with its turn.
struct EnemyAction {
  Command command = Command::kAttack;  ///< Attack, magic or defend.
  int hits = 1;
  int spell = 0;
};

struct Enemy {
  int number = 0;
  Bilingual name;
  int hp = 0;
  int at = 0;
  int df = 0;
  int sp = 0;
  int exp = 0;
  int gold = 0;
  int drop = 0;       ///< An item number, or 0.
  int drop_rate = 0;  ///< Per mille.
  int quest = 0;      ///< The quest that the drop fulfils, or 0.
  std::map<Element, Affinity> affinities;
  std::map<Affliction, Resistance> resistances;  ///< Immune to what is not listed.
  int spacing = 0;  ///< 0 to 2: how far apart a trio with this centre stands.
  std::array<EnemyAction, kActionRolls> actions;  ///< What it does at each roll.
  base::Line line;                                ///< Its row, for the check's complaints.

  [[nodiscard]] std::string picture() const;
};

[[nodiscard]] const std::vector<Enemy>& enemy_table();
/// Null for a number without an entry.
[[nodiscard]] const Enemy* find_enemy(int number);

}  // namespace tarnwick::battle
