#include "explore/arrival.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "core/keys.h"
#include "engine/assets.h"
#include "engine/tmx.h"
#include "explore/menu_places.h"
#include "explore/walker.h"

namespace tarnwick {
namespace {

Situation situation_at(const MapEntry& entry, int number, const Store& store) {
  return {entry.map, entry.area, number, store.get(key::story_flg), &store};
}

/// Where a map scene stands the party: the map chooses the scene, which is built from the entry.
struct Place {
  int map = 0;
  int entry = 0;
  MapPoint leader;
};

/// A fault of the slot's own.
PlaceFault slot_fault(std::string message) { return {Culprit::kSavedGame, std::move(message)}; }

/// Where the game stands the party on the walls of `layout`, the layout of `own` in `game` (its
/// story and flags): at the start of `own`, and of each entry of the same map whose layout in
/// `game`, entered by its first number, is drawn from the same tile map. These are the places
/// from which the party walks about the map, however the story has changed it.
std::vector<engine::Vec2> entry_starts(const MapTables& tables, const MapLayout& layout,
                                       const MapEntry& own, Situation game) {
  std::vector<engine::Vec2> starts{to_vec(own.start)};
  for (const MapEntry& entry : tables.entries) {
    if (entry.map != layout.map || &entry == &own) continue;
    game.area = entry.area;
    game.entry = entry.numbers.first();
    const MapLayout* its = tables.find_layout(game);
    if (its && its->tiles == layout.tiles) starts.push_back(to_vec(entry.start));
  }
  return starts;
}

/// Why the scene of `place.map` would not stand the party of `game` (its story and flags) at
/// `place`, or would stand it where it cannot walk out again.
std::optional<PlaceFault> place_fault(const Place& place, Situation game, engine::Assets& assets) {
  const MapKind kind = map_kind(place.map);
  const MapTables& tables = map_tables(kind);
  const MapEntry* entry = tables.find_entry(place.entry);
  if (!entry) {
    return slot_fault(fmt::format("{}entries.tsv has no entry {}", data_folder(kind), place.entry));
  }
  // Only a place that was stood on has both.
  if (entry->map != place.map) {
    return slot_fault(
        fmt::format("entry {} leads to map {}, not to map {}", place.entry, entry->map, place.map));
  }
  game.map = entry->map;
  game.area = entry->area;
  game.entry = place.entry;
  const MapLayout* layout = tables.find_layout(game);
  if (!layout) {
    return slot_fault(fmt::format("map {} has no layout at story {}", place.map, game.story));
  }
  const engine::TileMask& walls = assets.tile_mask(layout->tiles, kWallLayer);
  // The log says why; the slot may be sound.
  if (walls.empty()) {
    return PlaceFault{Culprit::kInstallation,
                      fmt::format("the walls of {} cannot be read", layout->tiles)};
  }

  // Steps keep the leader where he is between tiles, and exits and events wait on the tiles.
  const MapPoint leader = place.leader;
  if (!on_grid(leader)) {
    return slot_fault(fmt::format("({}, {}) is between tiles", leader.x, leader.y));
  }
  // One rule for every tile: the party stands where an entry puts it, or where steps from there
  // lead over what the wall layer leaves free, on foot or aboard (a vessel's map has walls of its
  // own). So an entry's start is a place even where a gate stands on it, and the party steps off.
  const auto tile = walls.index_at(to_vec(leader));
  const auto starts = entry_starts(tables, *layout, *entry, game);
  if (tile && assets.joined_tiles(layout->tiles, kWallLayer, starts).contains(*tile)) {
    return std::nullopt;
  }
  if (walls.blocks(to_vec(leader))) {
    return slot_fault(
        fmt::format("({}, {}) is a wall of {}, or beyond it", leader.x, leader.y, layout->tiles));
  }
  return slot_fault(fmt::format("({}, {}) is walled in on {}: no step leads from it to a way in",
                                leader.x, leader.y, layout->tiles));
}

/// Whether a map has a way out that leads back to wherever the party came from, which a game
/// saved on it keeps beside its own place.
bool leads_back(int map) {
  return std::ranges::any_of(map_tables(map_kind(map)).exits,
                             [map](const MapExit& exit) { return exit.map == map && !exit.kind; });
}

}  // namespace

Arrival take_arrival(Store& store, MapKind kind) {
  const bool from_save = store.get(key::data_load);
  const bool from_room = store.get(key::gps_load) && !from_save;
  const int number = store.get(from_room ? key::gps_spos : key::start_pos);

  const MapTables& tables = map_tables(kind);
  const MapEntry* entry = tables.find_entry(number);
  if (!entry) {
    throw base::DataError(fmt::format("{}entries.tsv has no entry {}", data_folder(kind), number));
  }
  const Situation now = situation_at(*entry, number, store);
  Arrival arrival{now, tables.find_layout(now), entry->start, frame::first(entry->facing)};
  if (!arrival.layout) entry->line.fail(fmt::format("no layout at story {}", now.story));

  // A town's story battle comes back to an entry's start. Its flag is used up all the same, or the
  // next dungeon would take the town's return point for its own.
  const bool from_battle = store.get(key::battle_flg) == 1 && kind != MapKind::kTown;
  store.set(key::battle_flg, 0);
  if (from_battle) {
    arrival.position = {store.get(key::bposx), store.get(key::bposy)};
    const int code = store.get(key::bmove);
    if (frame::facing(code) != Direction::kNone) arrival.frame_code = code;
  } else if (from_save) {
    arrival.position = {store.get(key::posx), store.get(key::posy)};
    store.set(key::data_load, false);
  } else if (from_room) {
    arrival.position = {store.get(key::gps_posx), store.get(key::gps_posy)};
    store.set(key::gps_load, false);
  }
  return arrival;
}

std::optional<PlaceFault> saved_place_fault(const Store& store, int slot, engine::Assets& assets) {
  const auto saved = [&](const Key<int>& live) { return store.get(key::in_slot(live, slot)); };
  const Situation game{.story = saved(key::story_flg), .store = &store, .slot = slot};
  const Place place{
      saved(key::lastmap), saved(key::start_pos), {saved(key::posx), saved(key::posy)}};
  if (!offers_field_menu(place.map)) {
    return slot_fault(fmt::format("map {} is no place to save", place.map));
  }
  if (auto fault = place_fault(place, game, assets)) return fault;
  if (!leads_back(place.map)) return std::nullopt;
  const Place way_back{
      saved(key::gps_lastmap), saved(key::gps_spos), {saved(key::gps_posx), saved(key::gps_posy)}};
  if (!keeps_way_back(way_back.map)) {
    return slot_fault(
        fmt::format("the way back out of map {} is map {}, whose shrine button never leads there",
                    place.map, way_back.map));
  }
  if (auto fault = place_fault(way_back, game, assets)) {
    fault->message = fmt::format("the way back out of map {}: {}", place.map, fault->message);
    return fault;
  }
  return std::nullopt;
}

}  // namespace tarnwick
