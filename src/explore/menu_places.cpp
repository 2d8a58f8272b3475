#include "explore/menu_places.h"

#include "core/places.h"
#include "explore/map_tables.h"

namespace tarnwick {
namespace {

/// Whether the map has ways out and each leads into the shrine room, at whatever story.
bool leads_only_into_room(int map) {
  const auto enters_room = [](const MapExit& exit) {
    const MapEntry* entry = exit.kind ? map_tables(*exit.kind).find_entry(exit.entry) : nullptr;
    return entry && entry->map == kGpsRoomMap;
  };
  bool has_exit = false;
  for (const MapExit& exit : map_tables(map_kind(map)).exits) {
    if (exit.map != map) continue;
    if (!enters_room(exit)) return false;
    has_exit = true;
  }
  return has_exit;
}

}  // namespace

bool offers_field_menu(int map) { return map != kStaffRollMap; }

bool follows_way_back(int map) { return map == kGpsRoomMap || leads_only_into_room(map); }

bool keeps_way_back(int map) { return offers_field_menu(map) && !follows_way_back(map); }

}  // namespace tarnwick
