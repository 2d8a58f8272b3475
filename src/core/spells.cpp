/*
 * Serves the spell table, read once at first use, and keeps each character's spell list in the
 * store as a count and places numbered from 1.
 */
#include "core/spells.h"

#include "core/keys.h"
#include "core/tables.h"

namespace tarnwick {

const std::map<int, Spell>& all_spells() {
  static const auto spells = read_numbered("core/spells.tsv", "spell", [](const base::Row& row) {
    return Spell{read_bilingual(row, "name_"), read_bilingual(row, "about_"), row.integer("mp")};
  });
  return spells;
}

const Spell& find_spell(int spell) { return record_or_blank(all_spells(), spell); }

std::vector<int> known_spells(const Store& store, Character who) {
  std::vector<int> spells;
  const int count = store.get(key::pc_mahoucnt(who));
  for (int place = 1; place <= count; ++place) {
    spells.push_back(store.get(key::pc_mahou(who, place)));
  }
  return spells;
}

void set_known_spells(Store& store, Character who, std::span<const int> spells) {
  int place = 0;
  for (const int spell : spells) store.set(key::pc_mahou(who, ++place), spell);
  // The count ends the list: going from five spells to three leaves the old numbers in places 4
  // and 5, and `known_spells` stops before them.
  store.set(key::pc_mahoucnt(who), place);
}

}  // namespace tarnwick
