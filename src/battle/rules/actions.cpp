/*
 * Reads the tables of spells, items, weapons, effects and spell lists, and answers look-ups by
 * number. Each table is a static inside a function, read by the first call that needs it and kept
 * from then on. Parsing one table can look into another: spells and weapons check their effects,
 * items and spell lists check their spells, so the first look-up of an item may read three tables.
 * These references must not form a circle, because entering a static's initialisation again while
 * it is still running is undefined behaviour.
 */
#include "battle/rules/actions.h"

#include <fmt/core.h>

#include "base/text.h"
#include "battle/rules/columns.h"
#include "core/items.h"

namespace tarnwick::battle {
namespace {

// The words of the "cures" and "grants" columns. "inflicts" has its own list, kAfflictionWords,
// since words such as "death" and "absorb" name no status here.
constexpr auto kStatusWords = std::to_array<std::pair<std::string_view, Status>>({
    {"defence_up", Status::kDefenceUp},
    {"breath_guard", Status::kBreathGuard},
    {"speed_up", Status::kSpeedUp},
    {"reflection", Status::kReflection},
    {"confusion", Status::kConfusion},
    {"sleep", Status::kSleep},
    {"seal", Status::kSeal},
    {"illusion", Status::kIllusion},
    {"poison", Status::kPoison},
    {"paralysis", Status::kParalysis},
});

Aim parse_aim(const base::Row& row) {
  return row.choice<Aim>("aim", {{"foe", Aim::kFoe},
                                 {"group", Aim::kGroup},
                                 {"foes", Aim::kFoes},
                                 {"ally", Aim::kAlly},
                                 {"self", Aim::kSelf},
                                 {"allies", Aim::kAllies}});
}

// A "-" becomes 0, meaning no effect, and passes unchecked. Any other number needs a row in the
// effect table, so a mistyped one fails on loading instead of being passed over in battle.
int parse_effect_number(const base::Row& row, std::string_view column) {
  const int number = integer_or_none(row, column);
  if (number != 0 && find_effect(number) == nullptr) {
    row.fail(fmt::format("there is no effect {}", number));
  }
  return number;
}

/// The columns that spells and items share.
Remedy parse_remedy(const base::Row& row) {
  using enum Remedy::Restores;
  using enum Remedy::Measure;
  Remedy remedy;
  remedy.restores = row.choice<Remedy::Restores>(
      "restores", {{"-", kNothing}, {"hp", kHp}, {"mp", kMp}, {"both", kBoth}, {"life", kLife}});
  // The cell holds a number or a word: 30 gives amount 30 and leaves the measure at kAbout, "full"
  // gives kFull with amount 0, and "-" gives kAbout with 0.
  if (const auto amount = base::parse_int(row.cell("amount"))) {
    remedy.amount = *amount;
  } else {
    remedy.measure = row.choice<Remedy::Measure>(
        "amount", {{"-", kAbout}, {"full", kFull}, {"part", kPart}, {"fairy", kFairy}});
  }
  if (given(row, "cures")) {
    for (const std::string_view word : base::words(row.cell("cures"))) {
      remedy.cures.push_back(meaning(row, word, kStatusWords));
    }
  }
  return remedy;
}

BattleSpell parse_spell(const base::Row& row) {
  BattleSpell spell;
  spell.line = row.line();
  spell.number = row.integer("spell");
  spell.aim = parse_aim(row);
  spell.announce = row.text("announce");
  // Element and guard matter to damage alone, so without a power their cells are not read and the
  // defaults stay.
  if (given(row, "power")) {
    spell.power = row.integer("power");
    spell.element = meaning(row, row.cell("element"), kElementWords);
    spell.guard = row.choice<BattleSpell::Guard>(
        "guard",
        {{"shield", BattleSpell::Guard::kShield}, {"armour", BattleSpell::Guard::kArmour}});
  }
  if (given(row, "inflicts")) spell.inflicts = meaning(row, row.cell("inflicts"), kAfflictionWords);
  spell.remedy = parse_remedy(row);
  // Items do not read this column or "grants", so both are filled in here and not in
  // parse_remedy().
  spell.remedy.boosted = row.flag("boosted");
  if (given(row, "grants")) spell.remedy.grants = meaning(row, row.cell("grants"), kStatusWords);
  spell.effect = parse_effect_number(row, "effect");
  spell.on_party = parse_effect_number(row, "on_party");
  spell.sound = text_or_none(row, "sound");
  return spell;
}

const BattleSpell& existing_spell(const base::Row& row, int number) {
  const BattleSpell* spell = find_battle_spell(number);
  // This relies on row.fail() not returning, as the pointer is dereferenced straight after it.
  if (spell == nullptr) row.fail(fmt::format("spell {} does nothing in battle", number));
  return *spell;
}

BattleItem parse_item(const base::Row& row) {
  using enum BattleItem::Use;
  BattleItem item;
  item.number = row.integer("item");
  item.use = row.choice<BattleItem::Use>(
      "use",
      {{"field", kField}, {"spent", kSpent}, {"lasting", kLasting}, {"repeatable", kRepeatable}});
  // A named spell is copied whole, and the row's own aim and remedy columns are then ignored. An
  // item that names none and cannot be used in battle keeps the default acts_as.
  if (given(row, "spell")) {
    item.acts_as = existing_spell(row, row.integer("spell"));
  } else if (item.usable()) {
    item.acts_as.aim = parse_aim(row);
    item.acts_as.remedy = parse_remedy(row);
    item.acts_as.remedy.cures_all = row.flag("cures_all");
  }
  return item;
}

Effect parse_effect(const base::Row& row) {
  using enum Effect::Place;
  return {.number = row.integer("effect"),
          .frames = row.integer("frames"),
          .place = row.choice<Effect::Place>(
              "place", {{"enemy", kEnemy}, {"stage", kStage}, {"member", kMember}}),
          .sound = text_or_none(row, "sound")};
}

// Weapons that strike alike, with the effect to play for each element that has a column.
struct WeaponKind {
  base::NumberSet weapons;
  Aim aim;
  int plain, fire, thunder, wind;
};

WeaponKind parse_weapon_kind(const base::Row& row) {
  return {number_set(row, "weapons"),          parse_aim(row),
          parse_effect_number(row, "plain"),   parse_effect_number(row, "fire"),
          parse_effect_number(row, "thunder"), parse_effect_number(row, "wind")};
}

// The first field must be called number, because find_numbered() searches by that member.
struct Layout {
  int number;  ///< The character's.
  std::vector<int> spells;
};

Layout parse_layout(const base::Row& row) {
  Layout layout{row.integer("character"), row.integers("spells")};
  // Called for its check alone; a spell that battle does not know stops the loading.
  for (const int spell : layout.spells) existing_spell(row, spell);
  return layout;
}

}  // namespace

// The scope does not tell the sides apart: kFoes and kAllies both give kSide, and is_hostile()
// makes that distinction. With no default case, a compiler that checks enum switches can point out
// a new Aim.
Scope scope_of(Aim aim) {
  switch (aim) {
    case Aim::kFoe:
      return Scope::kOneFoe;
    case Aim::kGroup:
      return Scope::kGroup;
    case Aim::kAlly:
    case Aim::kSelf:
      return Scope::kOneAlly;
    case Aim::kFoes:
    case Aim::kAllies:
      break;
  }
  return Scope::kSide;
}

const std::vector<BattleSpell>& spell_table() {
  static const auto table = base::read_table("battle/spells.tsv", parse_spell);
  return table;
}

const BattleSpell* find_battle_spell(int number) { return find_numbered(spell_table(), number); }

const BattleSpell& Mahou_Syurui(int number) {
  static const BattleSpell harmless = [] {
    BattleSpell spell;
    spell.announce = "chant";
    return spell;
  }();
  const BattleSpell* spell = find_battle_spell(number);
  return spell != nullptr ? *spell : harmless;
}

const BattleItem& Dougu_Syurui(int item) {
  static const auto table = base::read_table("battle/items.tsv", parse_item);
  // By default its use is kUnusable, so usable() is false for an item without a row.
  static const BattleItem unusable;
  const BattleItem* found = find_numbered(table, item);
  return found != nullptr ? *found : unusable;
}

Swing Buki_Syurui(int weapon) {
  static const auto table = base::read_table("battle/weapons.tsv", parse_weapon_kind);
  // The first row that lists the weapon wins, and the last row serves those that no other row
  // lists.
  const WeaponKind& kind =
      first_fitting(table, [&](const WeaponKind& row) { return row.weapons.contains(weapon); });
  switch (find_item(weapon).element) {
    case Element::kFire:
      return {kind.aim, kind.fire};
    case Element::kThunder:
      return {kind.aim, kind.thunder};
    case Element::kWind:
      return {kind.aim, kind.wind};
    // Elements without a column, such as ice, swing with the plain effect. A "-" under fire,
    // thunder or wind gives 0 and does not fall back to plain.
    default:
      return {kind.aim, kind.plain};
  }
}

std::vector<int> spell_layout(Character who) {
  static const auto table = base::read_table("battle/spell_lists.tsv", parse_layout);
  const Layout* layout = find_numbered(table, number_of(who));
  // A character without a row has an empty list.
  return layout != nullptr ? layout->spells : std::vector<int>{};
}

// Effect 12 at frame 3 gives "ef12_3.png".
std::string Effect::picture(int frame) const { return fmt::format("ef{}_{}.png", number, frame); }

const std::vector<Effect>& effect_table() {
  static const auto table = base::read_table("battle/effects.tsv", parse_effect);
  return table;
}

const Effect* find_effect(int number) { return find_numbered(effect_table(), number); }

}  // namespace tarnwick::battle
