// What spells, items and weapons do in battle, and the effects that show them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/data.h"
#include "battle/rules/fighter.h"

namespace tarnwick::battle {

/// Whom an action is for, seen from its user: the "aim" columns.
enum class Aim { kFoe, kGroup, kFoes, kAlly, kSelf, kAllies };

[[nodiscard]] Scope scope_of(Aim aim);
[[nodiscard]] constexpr bool is_hostile(Aim aim) {
  return aim == Aim::kFoe || aim == Aim::kGroup || aim == Aim::kFoes;
}

/// What a status spell does to its victim.
enum class Affliction {
  kDeath,
  kAbsorb,  ///< The caster regains MP.
  kDefenceDown,
  kSpeedDown,
  kConfusion,
  kSleep,
  kSeal,
  kIllusion,
  kPoison,
  kParalysis,
};

/// The words by which the tables and the texts name afflictions and elements.
inline constexpr auto kAfflictionWords = std::to_array<std::pair<std::string_view, Affliction>>({
    {"death", Affliction::kDeath},
    {"absorb", Affliction::kAbsorb},
    {"defence_down", Affliction::kDefenceDown},
    {"speed_down", Affliction::kSpeedDown},
    {"confusion", Affliction::kConfusion},
    {"sleep", Affliction::kSleep},
    {"seal", Affliction::kSeal},
    {"illusion", Affliction::kIllusion},
    {"poison", Affliction::kPoison},
    {"paralysis", Affliction::kParalysis},
});
inline constexpr auto kElementWords = std::to_array<std::pair<std::string_view, Element>>({
    {"fire", Element::kFire},
    {"ice", Element::kIce},
    {"thunder", Element::kThunder},
    {"wind", Element::kWind},
    {"sword", Element::kSword},
});

/// The good that a spell or item does to its user's side.
struct Remedy {
  enum class Restores { kNothing, kHp, kMp, kBoth, kLife };
  enum class Measure {
    kAbout,  ///< A number, which luck spreads.
    kFull,   ///< "full".
    kPart,   ///< "part": half a member's HP, a tenth of an enemy's.
    kFairy,  ///< "fairy": grows with the fairy stone's power.
  };

  Restores restores = Restores::kNothing;  ///< "hp", "mp", "both", or "life" for the fallen alone.
  Measure measure = Measure::kAbout;       ///< With the next, the "amount" column.
  int amount = 0;
  bool boosted = false;  ///< Whether Spell boost raises the amount.
  std::vector<Status> cures;
  bool cures_all = false;  ///< The cure reaches the whole side, whoever the target is.
  std::optional<Status> grants;

  [[nodiscard]] bool revives() const { return restores == Restores::kLife; }
};

/// A row of spells.tsv. A hostile spell inflicts or damages; any other is a remedy.
struct BattleSpell {
  enum class Guard { kShield, kArmour };

  int number = 0;
  Aim aim = Aim::kAlly;
  std::string announce;  ///< The id of the text that opens it.
  int power = 0;
  Element element = Element::kNone;
  Guard guard = Guard::kShield;  ///< Which of a member's traits softens it.
  std::optional<Affliction> inflicts;
  Remedy remedy;
  int effect = 0;     ///< Played when it acts on enemies; 0 for none.
  int on_party = 0;   ///< The effect when an enemy casts it on the party.
  std::string sound;  ///< Played with that effect.
  base::Line line;    ///< Its row, for the check's complaints.
};

/// Whether a spell kills outright.
[[nodiscard]] inline bool sokusi_mahou_check(const BattleSpell& spell) {
  return spell.inflicts == Affliction::kDeath;
}

/// A row of items.tsv.
struct BattleItem {
  enum class Use {
    kUnusable,
    kField,       ///< "field": only outside a fight.
    kSpent,       ///< "spent": one of the stock is used up.
    kLasting,     ///< "lasting": never used up.
    kRepeatable,  ///< "repeatable": lasting, and the repeat button uses it again.
  };

  int number = 0;
  Use use = Use::kUnusable;
  /// What it does: the spell of the "spell" column, or else (as number 0) its own aim and remedy.
  BattleSpell acts_as;

  [[nodiscard]] bool usable() const { return use != Use::kUnusable && use != Use::kField; }
};

/// How a weapon strikes.
struct Swing {
  Aim aim = Aim::kFoe;
  int effect = 0;
};

/// A row of effects.tsv.
struct Effect {
  enum class Place { kEnemy, kStage, kMember };

  int number = 0;
  int frames = 0;
  Place place = Place::kEnemy;
  std::string sound;

  /// Frames count from 1.
  [[nodiscard]] std::string picture(int frame) const;
};

[[nodiscard]] const std::vector<BattleSpell>& spell_table();
/// Null for a spell that does nothing in battle.
[[nodiscard]] const BattleSpell* find_battle_spell(int number);
/// The same, with a harmless stand-in for such a spell.
[[nodiscard]] const BattleSpell& Mahou_Syurui(int number);
[[nodiscard]] const BattleItem& Dougu_Syurui(int item);
[[nodiscard]] Swing Buki_Syurui(int weapon);
/// The spells that have a place in the character's battle list, in its order.
[[nodiscard]] std::vector<int> spell_layout(Character who);

[[nodiscard]] const std::vector<Effect>& effect_table();
/// Null for a number without a row, such as 0.
[[nodiscard]] const Effect* find_effect(int number);

}  // namespace tarnwick::battle
