#include "explore/place_rule.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <variant>

#include "core/keys.h"
#include "engine/assets.h"
#include "engine/tmx.h"
#include "explore/in_the_way.h"
#include "explore/menu_places.h"
#include "explore/script/script.h"
#include "explore/walker.h"

namespace tarnwick {
namespace {

/// A fault of the slot's own.
PlaceFault slot_fault(std::string message) { return {Culprit::kSavedGame, std::move(message)}; }

enum class Leads { kOut, kBack };

/// Where the party goes from a layout of `here` (its map and area) to the start of an entry of
/// `kind`: out, on the way back, or nowhere new (to its own map and area, or to no entry at all).
std::optional<Leads> where_entry_leads(MapKind kind, int number, const Situation& here) {
  const MapEntry* entry = map_tables(kind).find_entry(number);
  if (!entry) return std::nullopt;
  if (follows_way_back(entry->map)) return Leads::kBack;
  if (entry->map == here.map && entry->area == here.area) return std::nullopt;
  return Leads::kOut;
}

std::optional<Leads> where_exit_leads(const MapExit& exit, const Situation& here) {
  return exit.kind ? where_entry_leads(*exit.kind, exit.entry, here) : Leads::kBack;
}

/// The further of two ways: out is further than the way back.
std::optional<Leads> further(std::optional<Leads> one, std::optional<Leads> other) {
  if (one == Leads::kOut || other == Leads::kOut) return Leads::kOut;
  return one ? one : other;
}

/// Where an event of a layout of `here` takes the party: where its conversation, or a handler that
/// it uses, warps it, or out to the title. An event that only moves the story or a flag leaves the
/// party where it stood, with the ways that the story then gives; and so does a battle, which
/// brings it back to the map.
std::optional<Leads> where_event_leads(const MapEvent& event, const Situation& here) {
  const script::MapScript& script = script::map_script(here.map);
  const auto conversation = script.conversations.find(event.conversation);
  if (conversation == script.conversations.end()) return std::nullopt;
  std::optional<Leads> leads;
  std::vector<const script::CueSheet*> unread{&conversation->second};
  std::set<std::string_view> handlers;
  while (!unread.empty()) {
    const script::CueSheet& sheet = *unread.back();
    unread.pop_back();
    for (const auto& [_, cues] : sheet.by_number) {
      for (const script::Cue& cue : cues) {
        for (const script::Command& command : cue.commands) {
          if (const auto* warp = std::get_if<script::Warp>(&command)) {
            leads = further(leads, where_entry_leads(warp->kind, warp->entry, here));
          } else if (std::holds_alternative<script::Title>(command)) {
            leads = Leads::kOut;
          } else if (const auto* use = std::get_if<script::UseHandler>(&command)) {
            const auto handler = script.handlers.find(use->name);
            if (handler != script.handlers.end() && handlers.insert(use->name).second) {
              unread.push_back(&handler->second);
            }
          }
        }
      }
    }
  }
  return leads;
}

/// Adds the tiles of `walls` that a row's columns x and y cover: the tiles whose foot's middle,
/// where a walker stands, they hold.
void add_tiles(const engine::TileMask& walls, const Tiles& tiles, std::vector<std::size_t>& into) {
  const int columns = walls.columns();
  const int rows = static_cast<int>(walls.tile_count()) / columns;
  for (int column = 0; column < columns; ++column) {
    const int x = kTileSize / 2 + column * kTileSize;
    if (!tiles.x.contains(x)) continue;
    for (int row = 0; row < rows; ++row) {
      const MapPoint point{x, (rows - row) * kTileSize};
      if (!tiles.y.contains(point.y)) continue;
      if (const auto index = walls.index_at(to_vec(point))) into.push_back(*index);
    }
  }
}

/// The places in its table of the rows that `rows_for` gave.
template <typename Row>
std::vector<std::size_t> places_of(const std::vector<Row>& table, const Situation& now) {
  std::vector<std::size_t> places;
  for (const Row* row : rows_for(table, now)) {
    places.push_back(static_cast<std::size_t>(row - table.data()));
  }
  return places;
}

}  // namespace

const PlaceRule::Ways& PlaceRule::ways(const engine::TileMask& walls, Ground key) {
  if (const auto known = ways_.find(key); known != ways_.end()) return known->second;
  std::vector<std::size_t> blocked;
  for (const auto& [x, y] : key.feet) {
    for (const MapPoint tile : covered_tiles({x, y})) {
      if (const auto index = walls.index_at(to_vec(tile))) blocked.push_back(*index);
    }
  }
  const MapTables& tables = map_tables(key.kind);
  const Situation here{.map = key.map, .area = key.area};
  std::vector<std::size_t> out;
  std::vector<std::size_t> back;
  for (const std::size_t exit : key.exits) {
    if (const auto leads = where_exit_leads(tables.exits[exit], here)) {
      add_tiles(walls, tables.exits[exit].tiles, *leads == Leads::kOut ? out : back);
    }
  }
  for (const std::size_t event : key.events) {
    if (const auto leads = where_event_leads(tables.events[event], here)) {
      add_tiles(walls, tables.events[event].tiles, *leads == Leads::kOut ? out : back);
    }
  }
  Ways found{{walls, blocked, out}, {walls, blocked, back}};
  return ways_.emplace(std::move(key), std::move(found)).first->second;
}

PlaceRule::Verdict PlaceRule::check(const Place& place, Situation game, WayBack way_back,
                                    engine::Assets& assets) {
  const MapKind kind = map_kind(place.map);
  const MapTables& tables = map_tables(kind);
  const MapEntry* entry = tables.find_entry(place.entry);
  if (!entry) {
    return {
        slot_fault(fmt::format("{}entries.tsv has no entry {}", data_folder(kind), place.entry))};
  }
  // Only a place that was stood on has both.
  if (entry->map != place.map) {
    return {slot_fault(fmt::format("entry {} leads to map {}, not to map {}", place.entry,
                                   entry->map, place.map))};
  }
  game.map = entry->map;
  game.area = entry->area;
  game.entry = place.entry;
  const MapLayout* layout = tables.find_layout(game);
  if (!layout) {
    return {slot_fault(fmt::format("map {} has no layout at story {}", place.map, game.story))};
  }
  const engine::TileMask& walls = assets.tile_mask(layout->tiles, kWallLayer);
  // The log says why; the slot may be sound.
  if (walls.empty()) {
    return {PlaceFault{Culprit::kInstallation,
                       fmt::format("the walls of {} cannot be read", layout->tiles)}};
  }

  // Steps keep the leader where he is between tiles, and exits and events wait on the tiles.
  const MapPoint leader = place.leader;
  if (!on_grid(leader)) {
    return {slot_fault(fmt::format("({}, {}) is between tiles", leader.x, leader.y))};
  }
  Ground key{kind,
             game.map,
             game.area,
             layout->tiles,
             {},
             places_of(tables.exits, game),
             places_of(tables.events, game)};
  const std::vector<MapPoint> feet = feet_in_the_way(kind, game);
  for (const MapPoint each : feet) key.feet.emplace_back(each.x, each.y);
  std::ranges::sort(key.feet);
  const Ways& found = ways(walls, key);

  // The scene starts the event of the tile where the party arrives, before it takes a step.
  const MapEvent* arrival = tables.find_event(game, leader);
  const std::optional<Leads> arrival_leads =
      arrival ? where_event_leads(*arrival, game) : std::nullopt;
  if (arrival_leads == Leads::kOut) return {};

  // Whoever stands where the party cannot step, at an entry's start, steps off: he has the ways
  // of the tiles beside him.
  const bool stands_in_the_way =
      std::ranges::any_of(feet, [leader](MapPoint someone) { return covers(someone, leader); });
  const bool free = !walls.blocks(to_vec(leader)) && !stands_in_the_way;
  std::vector<MapPoint> steps_from{leader};
  if (!free) {
    if (leader != entry->start) {
      return {slot_fault(stands_in_the_way ? fmt::format("({}, {}) is where someone stands on {}",
                                                         leader.x, leader.y, layout->tiles)
                                           : fmt::format("({}, {}) is a wall of {}, or beyond it",
                                                         leader.x, leader.y, layout->tiles))};
    }
    steps_from.clear();
    for (const NamedDirection& way : kDirections) {
      steps_from.push_back(stepped(leader, way.direction));
    }
  }
  const auto joined = [&](const engine::JoinedTiles& tiles) {
    return std::ranges::any_of(steps_from, [&](MapPoint tile) {
      const auto index = walls.index_at(to_vec(tile));
      return index && tiles.contains(*index);
    });
  };
  if (joined(found.out)) return {};
  if (way_back == WayBack::kFollowed && (arrival_leads || joined(found.back))) {
    return {.follows_way_back = true};
  }

  // Say whether it is the townspeople who close the way.
  key.feet.clear();
  const bool shut_in_by_people = joined(ways(walls, std::move(key)).out);
  return {slot_fault(fmt::format(
      "({}, {}) is {} on {}: no step leads from it to a way out", leader.x, leader.y,
      shut_in_by_people ? "shut in by those who stand still" : "walled in", layout->tiles))};
}

std::optional<PlaceFault> PlaceRule::saved_place_fault(const Store& store, int slot,
                                                       engine::Assets& assets) {
  const auto saved = [&](const Key<int>& live) { return store.get(key::in_slot(live, slot)); };
  const Situation game{.story = saved(key::story_flg), .store = &store, .slot = slot};
  const Place place{
      saved(key::lastmap), saved(key::start_pos), {saved(key::posx), saved(key::posy)}};
  if (!offers_field_menu(place.map)) {
    return slot_fault(fmt::format("map {} is no place to save", place.map));
  }
  Verdict verdict = check(place, game, WayBack::kFollowed, assets);
  if (verdict.fault || !verdict.follows_way_back) return verdict.fault;

  const Place way_back{
      saved(key::gps_lastmap), saved(key::gps_spos), {saved(key::gps_posx), saved(key::gps_posy)}};
  if (!keeps_way_back(way_back.map)) {
    return slot_fault(
        fmt::format("the way back out of the shrine room is map {}, whose shrine button never "
                    "leads there",
                    way_back.map));
  }
  // The way back leads out of the room for good, or the party would go round for ever.
  verdict = check(way_back, game, WayBack::kLoops, assets);
  if (verdict.fault) {
    verdict.fault->message =
        fmt::format("the way back out of the shrine room: {}", verdict.fault->message);
  }
  return verdict.fault;
}

}  // namespace tarnwick
