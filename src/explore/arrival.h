// Where a map scene starts: at an entry, or where a battle, a save or a room left the party.
#pragma once

#include "explore/map_tables.h"

namespace tarnwick {

class Store;

struct Arrival {
  /// The map, area and entry; the story as it stands at the arrival.
  Situation situation;
  const MapLayout* layout = nullptr;
  MapPoint position;
  int frame_code = frame::kDown;
};

/// Reads the hand-over from the store and clears the flag that it used. Throws base::DataError,
/// and leaves the store as it was, when the tables have no such entry or no layout for it.
[[nodiscard]] Arrival take_arrival(Store& store, MapKind kind);

}  // namespace tarnwick
