/// The baked maps as the party meets them, for the checks of walking.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/folders.h"
#include "bake/maps/occasion.h"
#include "bake/maps/region.h"

namespace bake {

/// One tile map, read back the way the game reads it.
struct WalkedMap {
  /// Where "meta" is empty.
  maps::Region open;
  /// Where "topography" says sea or river.
  maps::Region water;
  /// The "topography" layer, which the field hands to its battles.
  maps::Grid<int> ground;
};

/// A row of content/maps/gates.tsv.
struct Gate {
  enum class Kind { kShut, kScene, kTrigger };

  std::string map;
  Kind kind = Kind::kShut;
  std::vector<maps::Cell> tiles;
};

struct WalkedMaps {
  /// Every map that the tables name. Throws base::DataError if one, or its cover, does not load.
  [[nodiscard]] static WalkedMaps load(const Folders& folders);

  /// The tiles that the party can stand on and walk on from: open, and without people or exits.
  [[nodiscard]] maps::Region free_tiles(const maps::Occasion& occasion) const;
  /// The tiles of a map that the table of gates lists, either behind a trigger or behind the rest.
  [[nodiscard]] std::vector<maps::Cell> barred_tiles(const std::string& map, bool by_trigger) const;

  std::map<std::string, WalkedMap> maps;
  std::vector<Gate> gates;
};

/// Whether a step from `reached` ends on an open tile of the exit.
[[nodiscard]] bool can_take(const tarnwick::MapExit& exit, const maps::Region& reached,
                            const maps::Region& open);
[[nodiscard]] bool can_use(const tarnwick::TalkTarget& target, const maps::Region& reached);

/// The free tiles that can be walked to from `start`, which itself may be an exit.
[[nodiscard]] maps::Region walk_from(maps::Cell start, const maps::Region& free);

}  // namespace bake
