// What items and spells do outside battle.
// Like all rules, these change the store and leave the flush to their caller.
#pragma once

#include <map>
#include <string>

#include "base/random.h"
#include "core/types.h"
#include "platform/store.h"

namespace tarnwick::menu {

/// A row of items.tsv or spells.tsv.
struct Remedy {
  /// On one member, on the whole party, or as one of the two warps.
  enum class Use { kOne, kAll, kReturn, kEscape };
  /// The first three refill; those after `kRevive` raise a base value for good.
  enum class Effect {
    kNone,
    kHp,
    kMp,
    kHpAndMp,
    kRevive,
    kMaxHp,
    kMaxMp,
    kSpeed,
    kStrength,
    kVitality,
  };

  Use use = Use::kOne;
  Effect effect = Effect::kNone;
  /// Points; for a revival, the percentage of the maximum HP.
  int amount = 0;
  /// A random number below this is added to the amount.
  int spread = 0;
  /// An id of texts.tsv.
  std::string message;
};

/// By item number and by spell number.
[[nodiscard]] const std::map<int, Remedy>& item_remedies();
[[nodiscard]] const std::map<int, Remedy>& spell_remedies();

struct Outcome {
  /// When false, nothing has changed and nothing is to be paid.
  bool worked = false;
  std::string message;
};

/// A revival works on the knocked out and every other remedy on the rest, even at full health.
Outcome apply_remedy(Store& store, base::Random& random, const Remedy& remedy, Character target);

/// Uses one of the item at a bag place, which must be a remedy for one member.
Outcome use_item(Store& store, base::Random& random, int bag_place, Character target);

}  // namespace tarnwick::menu
