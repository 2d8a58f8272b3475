#include "explore/town/facility_overlays.h"

#include "core/game.h"
#include "core/keys.h"
#include "explore/hud.h"

namespace tarnwick {

FacilityOverlays::FacilityOverlays(engine::Node& scene, Game& game)
    : game_(game),
      under_money_header_(scene.add({0, 0, Hud::kUnderMoneyHeader})),
      over_money_header_(scene.add({0, 0, Hud::kOverMoneyHeader})) {}

void FacilityOverlays::open(Facility /*facility*/, int /*town*/) {
  // No facility is built yet, so each closes at once.
  game_.store.set(key::eventstop, 0);
  game_.store.set(key::animestop, 0);
  game_.map.call(&MapHooks::shop_end);
}

void FacilityOverlays::hide() {
  for (engine::Node* group : {&under_money_header_, &over_money_header_}) {
    for (const auto& overlay : group->children()) overlay->hide();
  }
}

}  // namespace tarnwick
