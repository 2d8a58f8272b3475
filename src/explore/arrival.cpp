#include "explore/arrival.h"

#include <fmt/core.h>

#include "core/keys.h"
#include "explore/walker.h"

namespace tarnwick {
namespace {

Situation situation_at(const MapEntry& entry, int number, const Store& store) {
  return {entry.map, entry.area, number, store.get(key::story_flg), &store};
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

}  // namespace tarnwick
