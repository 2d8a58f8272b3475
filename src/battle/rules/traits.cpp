/*
 * Works out a member's battle traits from a table that links item numbers to fields of Traits.
 * Each row is parsed once into a Source holding a pointer to the field it sets.
 * Player_Taisei_Check starts from neutral traits and applies, in table order, every row that
 * shares an item with the given list.
 */
#include "battle/rules/traits.h"

#include <algorithm>
#include <variant>

#include "base/table.h"

namespace tarnwick::battle {
namespace {

using Field = std::variant<double Traits::*, bool Traits::*>;

struct Source {
  std::vector<int> items;
  // Points to either a multiplier or a switch; which of the two decides whether `factor` is used.
  Field field;
  double factor = 1;
};

Source parse_source(const base::Row& row) {
  const auto field = row.choice<Field>("trait", {{"shield_guard", &Traits::shield_guard},
                                                 {"armour_guard", &Traits::armour_guard},
                                                 {"spell_power", &Traits::spell_power},
                                                 {"spell_boost", &Traits::spell_boost},
                                                 {"mp_saving", &Traits::mp_saving},
                                                 {"desperation", &Traits::desperation},
                                                 {"money_bonus", &Traits::money_bonus},
                                                 {"exp_bonus", &Traits::exp_bonus},
                                                 {"death_guard", &Traits::death_guard},
                                                 {"ailment_guard", &Traits::ailment_guard},
                                                 {"mp_one", &Traits::mp_one},
                                                 {"perfect_defence", &Traits::perfect_defence}});
  return {row.integers("items"), field, row.real("factor")};
}

}  // namespace

Traits Player_Taisei_Check(const std::vector<int>& items) {
  static const auto sources = base::read_table("battle/traits.tsv", parse_source);
  Traits traits;
  for (const Source& source : sources) {
    // One shared item is enough, and owning several from the same row has no further effect.
    if (std::ranges::find_first_of(items, source.items) == items.end()) continue;
    if (const auto* factor = std::get_if<double Traits::*>(&source.field)) {
      // Set, not multiplied: if two matching rows give 0.5 and then 0.8 for one trait, the result
      // is 0.8, so the order of rows matters.
      traits.*(*factor) = source.factor;
    } else {
      traits.*std::get<bool Traits::*>(source.field) = true;
    }
  }
  return traits;
}

}  // namespace tarnwick::battle
