// The return and the escape, by spell or by stone: where they lead, and when they are allowed.
#pragma once

#include <string>
#include <vector>

#include "core/texts.h"
#include "menu/rules/remedies.h"

namespace tarnwick::menu {

/// A warp that has been chosen but not paid for.
struct Warp {
  enum class Means { kSpell, kStone };

  [[nodiscard]] const Remedy& remedy() const;
  [[nodiscard]] bool is_escape() const { return remedy().use == Remedy::Use::kEscape; }

  Means means = Means::kSpell;
  /// Of the spell or the item.
  int number = 0;
  Character user = Character::kNone;
  /// Where a return leads.
  int town = 0;
};

/// The towns that a return can lead to.
[[nodiscard]] std::vector<int> Ruura_Set(const Store& store);
/// A line to remember a town by.
[[nodiscard]] const Bilingual& destination_note(int town);

/// Who chants or uses what.
[[nodiscard]] std::string announcement(const Store& store, const Warp& warp);

/// Whether the story keeps the party where it is.
[[nodiscard]] bool is_return_barred(const Store& store);

enum class WarpVerdict { kAllowed, kNotNow, kNotHere };

/// `has_escape` tells whether the current map is a dungeon with a way out.
[[nodiscard]] WarpVerdict dungeon_check(const Store& store, const Warp& warp, bool has_escape);

/// Takes the MP or the stone, and stores what `MapHooks::rapido` needs.
void commit_warp(Store& store, const Warp& warp);

}  // namespace tarnwick::menu
