/*
 * Chooses the area picture for the place in the store, and opens or closes the look at the map
 * through two store flags and a call to the map scene.
 */
#include "menu/map_layer.h"

#include <fmt/core.h>

#include "core/common.h"
#include "core/keys.h"
#include "core/sounds.h"

namespace tarnwick {

std::string area_map_picture(int map, int sub_map) {
  constexpr int kFirstCharted = 400;
  constexpr int kLastCharted = 489;
  constexpr int kRiver = 412;
  constexpr int kSea = 425;
  // Both ends count: 489 has a picture, 490 gives an empty name.
  if (map < kFirstCharted || map > kLastCharted) return {};
  // Only these two differ by sub-map: 412 with sub-map 3 gives "map412_3.png".
  if (map == kRiver || map == kSea) return fmt::format("map{}_{}.png", map, sub_map);
  return fmt::format("map{}.png", map);
}

MapLayer::MapLayer(engine::Node& parent, Game& game)
    : Node(parent), game_(game), picture_(add<engine::Sprite>({580, 1140})) {
  map_img_change();
}

void MapLayer::map_img_change() {
  picture_.set_picture(area_map_picture(game_.store.get(key::lastmap), game_.store.get(key::kai)));
}

void MapLayer::PushMap() {
  Common(game_).se_select(sound::kButton);
  set_open(true);
}

void MapLayer::PushReturn() {
  Common(game_).se_select(sound::kRefusal);
  set_open(false);
}

void MapLayer::set_open(bool open) {
  game_.store.set(key::eventstop, open ? 1 : 0);
  // While this is 1, `KeyLayer::KeyPush` ignores the cross key.
  game_.store.set(key::menu, open ? 1 : 0);
  game_.map.call(&MapHooks::map_start_end, open);
}

}  // namespace tarnwick
