// The look-up of conversation pages for towns, townspeople, dungeons and the field.
//
// Steps count from 1. A script has no end marker: the scene decides how many steps it shows, and a
// step that the script lacks is the cleared page. A map's file is parsed when it is first asked
// for.
#pragma once

#include "scripts/page.h"

namespace tarnwick {

namespace kaiwa_town1 {
/// A step of a town's story event (conversation numbers 100 to 199).
[[nodiscard]] Page get_kaiwa_town(int town, int event, int step);
}  // namespace kaiwa_town1

namespace kaiwa_npc1 {
/// A step of a townsperson's talk (conversation numbers 1 to 99). The lines depend on where the
/// party is and how far the story has come; they carry text only.
[[nodiscard]] Page get_kaiwa_npc(int town, int sub_map, int story, int person, int step);
}  // namespace kaiwa_npc1

namespace kaiwa_dungeon1 {
/// A step of a dungeon's story event or signpost. Treasure and rest points have no pages here.
[[nodiscard]] Page get_kaiwa_dungeon(int dungeon, int event, int step);
}  // namespace kaiwa_dungeon1

namespace kaiwa_field1 {
/// A step of a conversation on the field; some are held on one sub-map only.
[[nodiscard]] Page get_kaiwa_field(int area, int sub_map, int event, int step);
}  // namespace kaiwa_field1

}  // namespace tarnwick
