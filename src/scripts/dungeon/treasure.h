// What the chests and hidden items of towns and dungeons hold, and the fanfare for a rare find.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/data.h"
#include "base/number_set.h"

namespace tarnwick {

struct Game;

/// A row of data/treasure/treasure.tsv.
struct Treasure {
  enum class Kind {
    kItem,       ///< "item": `value` is the item.
    kRareItem,   ///< "rare": the same, with the fanfare.
    kMoney,      ///< "money": `value` is the amount.
    kQuestItem,  ///< "quest-item": announces the item `value`, which fulfils `quest`.
    kQuestEnd,   ///< "quest-end": announces that the monster of `quest` is beaten.
  };

  int map = 0;
  int conversation = 0;
  base::NumberSet story;  ///< For a town that is rebuilt as the story goes on.
  Kind kind = Kind::kItem;
  int value = 0;
  int quest = 0;
  base::Line line;
};

[[nodiscard]] const std::vector<Treasure>& treasures();
/// The rows of a file laid out as treasure.tsv is.
[[nodiscard]] std::vector<Treasure> read_treasures(const base::DataFile& file);

/// The first row of `rows` for it; null when there is none.
[[nodiscard]] const Treasure* find_treasure(std::span<const Treasure> rows, int map,
                                            int conversation, int story);
/// The same in the game's own table.
[[nodiscard]] const Treasure* find_treasure(int map, int conversation, int story);

inline constexpr double kFanfareSeconds = 9;

/// Plays the jingle of a rare find in place of the music. It holds the player's taps, and ends by
/// itself on the running scene's clock.
void start_fanfare(Game& game);

namespace kaiwa_takara1 {

/// Hands the treasure over and answers the page that says so; empty when there is none.
///
/// `key::takara_check` tells the caller whether to mark the chest as opened. A rare find starts
/// the fanfare.
std::string get_kaiwa_takara(Game& game, int map, int conversation);

}  // namespace kaiwa_takara1
}  // namespace tarnwick
