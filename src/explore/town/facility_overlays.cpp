/*
 * Opens the screen of a town facility over the scene and clears it away again. Each screen hangs
 * below one of two nodes, under or over the money header, and starts with its own select call.
 */
#include "explore/town/facility_overlays.h"

#include "core/game.h"
#include "core/keys.h"
#include "explore/hud.h"
#include "facilities/church_layer.h"
#include "facilities/quest_layer.h"
#include "facilities/shop/shop_layer.h"
#include "facilities/shrine/gps_layer.h"
#include "facilities/yado_layer.h"

namespace tarnwick {

FacilityOverlays::FacilityOverlays(engine::Node& scene, Game& game)
    : game_(game),
      story_on_arrival_(game.store.get(key::story_flg)),
      under_money_header_(scene.add({0, 0, Hud::kUnderMoneyHeader})),
      over_money_header_(scene.add({0, 0, Hud::kOverMoneyHeader})) {}

void FacilityOverlays::open(Facility facility, int town) {
  switch (facility) {
    case Facility::kInn:
      return over_money_header_.add<YadoLayer>({}, game_, town).yado_select();
    case Facility::kArmsShop:
      return open_shop(ShopKind::kArms, town);
    case Facility::kToolShop:
      return open_shop(ShopKind::kTools, town);
    case Facility::kChurch:
      return under_money_header_.add<ChurchLayer>({}, game_).church_select();
    case Facility::kShrine:
      return under_money_header_.add<GPSLayer>({}, game_).GPS_select();
    case Facility::kQuestBoard:
      return over_money_header_.add<QuestLayer>({}, game_, town).Quest_select();
  }
}

void FacilityOverlays::open_shop(ShopKind kind, int town) {
  // The story value is the one from construction, while `kai` is read now. A story raise during
  // the stay therefore does not change the goods.
  const auto goods = Item_Select(town, kind, story_on_arrival_, game_.store.get(key::kai));
  under_money_header_.add<ShopLayer>({}, game_, kind, goods).shop_select();
}

void FacilityOverlays::close() {
  // Only the children go; both nodes stay, so `open` can be called again.
  under_money_header_.remove_children();
  over_money_header_.remove_children();
}

}  // namespace tarnwick
