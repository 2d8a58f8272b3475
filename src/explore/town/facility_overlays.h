// The shop, church, GPS shrine, inn and quest board of a town scene.
#pragma once

#include "engine/node.h"

namespace tarnwick {

struct Game;
enum class ShopKind;

/// By the conversation number that opens it.
enum class Facility {
  kInn = 500,
  kArmsShop = 501,
  kToolShop = 502,
  kChurch = 505,
  kShrine = 511,
  kQuestBoard = 512,
};

/// Each is built for one visit, so it always shows the party as it is.
class FacilityOverlays {
 public:
  FacilityOverlays(engine::Node& scene, Game& game);

  /// Shows a facility. It runs by itself until it clears `key::eventstop` and `key::animestop` and
  /// calls `MapHooks::shop_end`.
  void open(Facility facility, int town);
  void close();

 private:
  void open_shop(ShopKind kind, int town);

  Game& game_;
  /// A town's shops restock only while the party is away.
  int story_on_arrival_;
  /// The parent of the shop, the church and the shrine.
  engine::Node& under_money_header_;
  /// The parent of the inn and the quest board.
  engine::Node& over_money_header_;
};

}  // namespace tarnwick
