// Runs the scripts on paper, without a scene: for the checks, and for laying out the maps.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "explore/map_tables.h"
#include "explore/script/script.h"
#include "platform/store.h"

namespace tarnwick::script {

/// A conversation about to begin, in a game where the tables would let it.
struct Opening {
  Situation situation;
  int conversation = 0;
  int last_page = 1;
  bool is_event = false;  ///< Starts by itself, with its stage.
  /// Where the members stand, as far as that is certain: followers come from any side.
  std::array<std::optional<MapPoint>, kMaxPartySize> party;
  /// Every story value at which the row holds; `situation` has the first of them.
  NumberSet stories;
  base::Line line;
  /// Keeps the flags of `situation` alive.
  std::shared_ptr<const Store> flags;
};

/// One opening for each event and each talk target of a kind of map, at the first story value and
/// entry that its row allows.
[[nodiscard]] std::vector<Opening> openings(MapKind kind);

/// A straight walk. A figure that is put somewhere counts as a walk of no length.
struct Trail {
  Figure who;
  std::optional<MapPoint> from;  ///< Unknown for a follower who has not been placed.
  MapPoint to;
  /// The look of an actor; empty for everyone else.
  std::string look;
  bool visible = true;
  base::Line line;
};

/// What a conversation does. Where it asks yes or no, both answers are played, yes first.
struct Rehearsal {
  std::vector<Trail> trails;
  /// Every command that ran, in order: the warps, battles, story raises and sounds are among them.
  std::vector<const Command*> commands;
  std::set<int> pages;
  /// The pages at which the window was open for the player to read.
  std::set<int> pages_read;
  /// Each as "FILE:LINE: what": a freeze, a missing figure, a call-back that finds no step.
  std::vector<std::string> problems;

  /// The commands of one kind, in order.
  template <typename T>
  [[nodiscard]] std::vector<T> all() const {
    std::vector<T> found;
    for (const Command* command : commands) {
      if (const T* one = std::get_if<T>(command)) found.push_back(*one);
    }
    return found;
  }
};

/// The answer points into `script`.
[[nodiscard]] Rehearsal rehearse(const Opening& opening, const MapScript& script);
[[nodiscard]] inline Rehearsal rehearse(const Opening& opening) {
  return rehearse(opening, map_script(opening.situation.map));
}

}  // namespace tarnwick::script
