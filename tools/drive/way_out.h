// The patient finger of the random touches: it gets out of whatever a careless one got into, by
// each screen's own way out, as a player who knows the game would.
#pragma once

#include <cstdint>
#include <string>

#include "base/random.h"
#include "drive/player.h"

namespace drive {

/// What finding the way out took, summed over a run.
struct WayOutCounts {
  int searches = 0;
  /// Of the searches, those that ended at the title.
  int titles = 0;
  /// On the buttons that close what is shown, and on a free spot to turn a page.
  int taps = 0;
  /// On any shown button, where the screen stayed as it was after each of its ways out.
  int blind_taps = 0;
  /// For someone who stood in the way to step aside.
  int waits = 0;
  /// The taps of the longest search.
  int most_taps = 0;
};

class WayOut {
 public:
  WayOut(Player& player, std::uint64_t seed, WayOutCounts& counts)
      : player_(player), random_(seed), counts_(counts) {}

  /// Closes what is shown until the party can walk and takes a step, or the title is up. Throws
  /// Failure only where the party truly cannot go on: walled in, kept in by someone who never
  /// steps aside, or on a screen that none of its ways out leaves.
  void find();

 private:
  enum class Attempt { kMoved, kWalledIn, kInTheWay };

  /// One step each way that is no wall, until one moves the party or hands the screen to the game.
  Attempt try_each_way();
  /// Taps the `rung`th of what leaves the screen, the surest first, where `rung` counts the taps
  /// that left the screen as it was; past the last, a free spot for a while, and then any button.
  void tap_way_out(int rung);

  Player& player_;
  base::Random random_;
  WayOutCounts& counts_;
  /// Answered so far.
  int questions_ = 0;
  /// The ways that no wall closes, but that did not move the party at the last attempt.
  std::string in_the_way_;
};

}  // namespace drive
