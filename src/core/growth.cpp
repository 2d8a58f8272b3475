/*
 * Answers what a level costs and brings, and passes the results of a level-up through the store.
 * `StUp` draws the gains into the keys of `kGainKeys`, `announced_gains` reads them back from
 * there, and `apply_gains` adds a set of gains to the base values, so `StUp` has to run before
 * `announced_gains`. Spells take a similar way: `MahouGetCheck` leaves the number in the store and
 * adds the spell to the known ones. Each table is read at its first use and then kept.
 */
#include "core/growth.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "base/table.h"
#include "core/keys.h"
#include "core/spells.h"
#include "core/stats.h"

namespace tarnwick {
namespace {

// Stands in for a missing entry, so `level_is_due` stays false for any total below it.
constexpr int kUnreachableExp = 99'999'999;

// Pairs each store key with its field. `StUp` writes and `announced_gains` reads through this one
// list, so the two cannot drift apart.
constexpr std::array kGainKeys{
    std::pair{key::stup_hp, &Gains::hp}, std::pair{key::stup_mp, &Gains::mp},
    std::pair{key::stup_at, &Gains::at}, std::pair{key::stup_df, &Gains::df},
    std::pair{key::stup_sp, &Gains::sp}};

template <typename Value>
using ByLevel = std::map<std::pair<Character, int>, Value>;

// Without a `missing` argument an absent row gives the empty value: no gains, or spell 0.
template <typename Value>
Value look_up(const ByLevel<Value>& table, Character who, int level, Value missing = {}) {
  const auto found = table.find({who, level});
  return found == table.end() ? missing : found->second;
}

/// A table whose rows open with "character" and "level".
template <typename Parse>
auto read_by_level(std::string_view name, Parse parse) {
  ByLevel<std::invoke_result_t<Parse, const base::Row&>> table;
  for (const base::Row& row : base::Table(name)) {
    const std::pair place{character(row.integer("character")), row.integer("level")};
    // `emplace` leaves an existing entry alone and answers false, which is how a second row for
    // the same character and level is noticed.
    if (!table.emplace(place, parse(row)).second) row.fail("this level has a row already");
  }
  return table;
}

ByLevel<int> read_experience() {
  ByLevel<int> table;
  for (const base::Row& row : base::Table("core/experience.tsv")) {
    const int level = row.integer("level");
    for (const Character who : kStoryCharacters) {
      const int exp = row.integer("c" + std::to_string(number_of(who)));
      // A level whose predecessor has not been read is compared with 0, so the rows must come in
      // rising order for the check to work. If level 1 takes 60, a 50 for level 2 fails, while
      // another 60 passes.
      if (exp < look_up(table, who, level - 1)) row.fail("takes less than the level before");
      table[{who, level}] = exp;
    }
  }
  return table;
}

}  // namespace

Gains table_gains(Character who, int level) {
  static const auto table = read_by_level("core/gains.tsv", [](const base::Row& row) {
    return Gains{row.integer("hp"), row.integer("mp"), row.integer("attack"),
                 row.integer("defence"), row.integer("speed")};
  });
  return look_up(table, who, level);
}

Gains announced_gains(const Store& store) {
  Gains gains;
  for (const auto& [stored, gain] : kGainKeys) gains.*gain = store.get(stored);
  return gains;
}

bool level_is_due(const Store& store, Character who) {
  const int level = store.get(key::lv(who));
  // Reaching the total exactly is enough: where 100 is asked for, 100 is due and 99 is not. At
  // `kMaxLevel` no amount of experience counts.
  return level < kMaxLevel && store.get(key::exp(who)) >= Battle_sub::lvup_exp_check(who, level);
}

void apply_gains(Store& store, Character who, const Gains& gains) {
  store.add(key::old_hp(who), gains.hp);
  store.add(key::old_mp(who), gains.mp);
  store.add(key::pw(who), gains.at);
  store.add(key::mi(who), gains.df);
  store.add(key::old_sp(who), gains.sp);
  // Has to come last, because the stats are derived from the base values raised above.
  Soubi_St_Set3(store, who);
}

int Battle_sub::lvup_exp_check(Character who, int level) {
  static const auto table = read_experience();
  return look_up(table, who, level, kUnreachableExp);
}

void Battle_sub::StUp(Store& store, Character who, int level, base::Random& random) {
  const Gains gains = table_gains(who, level);
  // The extra point, 0 or 1, is drawn separately for each value: a table gain of 5 becomes 5 or 6,
  // and a gain of 0 can still become 1.
  for (const auto& [stored, gain] : kGainKeys) store.set(stored, gains.*gain + random.below(2));
}

void Battle_sub::MahouGetCheck(Store& store, Character who, int level) {
  static const auto table = read_by_level(
      "core/spell_levels.tsv", [](const base::Row& row) { return row.integer("spell"); });
  const int spell = look_up(table, who, level);
  // Stored even when it is 0, so a level without a spell wipes the one announced before.
  store.set(key::get_mahou1, spell);
  if (spell != 0) MahouCheck(store, who, spell);
}

void Battle_sub::MahouCheck(Store& store, Character who, int spell) {
  std::vector<int> spells = known_spells(store, who);
  // Keeps each spell in the list once; a known one returns before anything is written.
  if (std::ranges::count(spells, spell) > 0) return;
  spells.push_back(spell);
  set_known_spells(store, who, spells);
}

}  // namespace tarnwick
