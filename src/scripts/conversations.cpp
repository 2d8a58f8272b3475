/*
 * Each look-up picks a screenplay by script kind and place number, then asks it for the page of an
 * event or person at a step; sub-map and story go along only where the lines depend on them.
 */
#include "scripts/conversations.h"

#include "scripts/library.h"

namespace tarnwick {

Page kaiwa_town1::get_kaiwa_town(int town, int event, int step) {
  return screenplay(Script::kTown, town).page(event, step);
}

Page kaiwa_npc1::get_kaiwa_npc(int town, int sub_map, int story, int person, int step) {
  return screenplay(Script::kPeople, town).page(person, step, {.sub_map = sub_map, .story = story});
}

Page kaiwa_dungeon1::get_kaiwa_dungeon(int dungeon, int event, int step) {
  return screenplay(Script::kDungeon, dungeon).page(event, step);
}

Page kaiwa_field1::get_kaiwa_field(int area, int sub_map, int event, int step) {
  return screenplay(Script::kField, area).page(event, step, {.sub_map = sub_map});
}

}  // namespace tarnwick
