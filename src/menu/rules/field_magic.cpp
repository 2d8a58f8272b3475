/*
 * Decides what a character can cast from the menu, what it costs, and carries out the cast. Both
 * cast functions ask casting_refusal first, then apply the spell's remedy to one member or to the
 * whole party, and take the MP last. The costs shown, checked and paid agree as long as they all
 * come from field_cost.
 */
#include "menu/rules/field_magic.h"

#include <algorithm>

#include "core/keys.h"
#include "core/party.h"
#include "core/spells.h"
#include "core/tables.h"
#include "menu/rules/texts.h"

namespace tarnwick::menu {
namespace {

constexpr int kThriftAbility = 18;
constexpr double kThriftFactor = 0.8;
constexpr int kOneMpAbility = 23;

}  // namespace

const std::vector<int>& spell_places(Character who) {
  static const auto lists =
      read_numbered("menu/spell_lists.tsv", "character", [](const base::Row& row) {
        std::vector<int> spells = row.integers("spells");
        for (const int spell : spells) {
          // Checked while the table is read, because the cast functions look a listed spell up
          // with at(), which throws for a missing row.
          if (!spell_remedies().contains(spell)) row.fail("a spell has no row in spells.tsv");
        }
        return spells;
      });
  return record_or_blank(lists, number_of(who));
}

std::vector<int> Mahou_Set(const Store& store, Character who) {
  const std::vector<int> known = known_spells(store, who);
  std::vector<int> places = spell_places(who);
  // Unknown spells are blanked, not erased, so the others keep their places: {3, 5, 8} with only 5
  // known becomes {0, 5, 0}.
  std::ranges::replace_if(
      places, [&](int spell) { return !std::ranges::count(known, spell); }, 0);
  return places;
}

int field_cost(const Store& store, Character caster, int spell) {
  const int cost = find_spell(spell).mp;
  // The fraction is dropped, so a cost of 7 becomes 5 and a cost of 1 becomes 0. This ability is
  // asked first and wins over the one-MP ability when the caster has both.
  if (has_ability(store, caster, kThriftAbility)) return static_cast<int>(cost * kThriftFactor);
  return has_ability(store, caster, kOneMpAbility) ? 1 : cost;
}

void pay_for_spell(Store& store, Character caster, int spell) {
  // Does not check the MP itself; the cast functions rely on casting_refusal for that.
  store.add(key::now_mp(caster), -field_cost(store, caster, spell));
}

std::optional<std::string> casting_refusal(const Store& store, Character caster, int spell) {
  if (store.get(key::now_hp(caster)) == 0) return text(store, "caster_down");
  if (store.get(key::now_mp(caster)) < field_cost(store, caster, spell)) {
    return text(store, "no_mp");
  }
  return std::nullopt;
}

Outcome cast_on_member(Store& store, base::Random& random, Character caster, int spell,
                       Character target) {
  if (const auto refusal = casting_refusal(store, caster, spell)) return {false, *refusal};
  Outcome outcome = apply_remedy(store, random, spell_remedies().at(spell), target);
  if (outcome.worked) pay_for_spell(store, caster, spell);
  return outcome;
}

Outcome cast_on_party(Store& store, base::Random& random, Character caster, int spell) {
  if (const auto refusal = casting_refusal(store, caster, spell)) return {false, *refusal};
  const Remedy& remedy = spell_remedies().at(spell);
  // Each member is judged and rolled for separately, and one who is refused does not stop the
  // rest.
  for (const Character member : party(store)) apply_remedy(store, random, remedy, member);
  pay_for_spell(store, caster, spell);
  return {true, text(store, remedy.message)};
}

}  // namespace tarnwick::menu
