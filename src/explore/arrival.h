// Where a map scene starts: at an entry, or where a battle, a save or a room left the party.
#pragma once

#include <optional>
#include <string>

#include "core/router.h"
#include "explore/map_tables.h"

namespace engine {
class Assets;
}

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

/// Why `take_arrival` would not stand the party of a slot's game where it was saved, as one line
/// for the log; see `Router::saved_place_fault`. The tile map comes from `assets`, as the scene's
/// own does; one that cannot be read is the installation's fault.
[[nodiscard]] std::optional<PlaceFault> saved_place_fault(const Store& store, int slot,
                                                          engine::Assets& assets);

}  // namespace tarnwick
