/*
 * Builds the overlays hidden and switches them in groups as the player gains or loses control.
 * Whether the field menu is offered is settled once, from the last map, and limits the later calls
 * that would show it.
 */
#include "explore/hud.h"

#include "core/game.h"
#include "core/keys.h"
#include "explore/menu_places.h"
#include "menu/gold_layer.h"
#include "menu/key_layer.h"
#include "menu/map_layer.h"
#include "menu/menu_layer.h"

namespace tarnwick {

Hud::Hud(engine::Node& scene, Game& game)
    : menu_offered_(offers_field_menu(game.store.get(key::lastmap))),
      cross_key_(scene.add<KeyLayer>({0, 0, kCrossKey}, game)),
      field_menu_(scene.add<MenuLayer>({0, 0, kFieldMenu}, game)),
      money_header_(scene.add<GoldLayer>({0, 0, kMoneyHeader}, game)),
      area_map_(scene.add<MapLayer>({0, 0, kAreaMap}, game)) {
  show_controls(false);
  show_money_header(false);
}

void Hud::show_controls(bool visible) {
  cross_key_.set_visible(visible);
  field_menu_.set_visible(visible && menu_offered_);
  area_map_.set_visible(visible);
}

void Hud::set_menu_open(bool open) {
  // The field menu itself is left alone here, since it is what has been opened or closed.
  cross_key_.set_visible(!open);
  area_map_.set_visible(!open);
  money_header_.set_visible(open);
}

void Hud::set_area_map_open(bool open) {
  cross_key_.set_visible(!open);
  field_menu_.set_visible(!open && menu_offered_);
}

}  // namespace tarnwick
