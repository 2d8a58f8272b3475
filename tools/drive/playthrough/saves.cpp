/*
 * Picks the save to continue from after a defeat.
 */
#include "drive/playthrough/saves.h"

#include "core/types.h"

namespace drive {

int slot_after_defeat(int newest, int continued_from, int stage,
                      const std::function<int(int slot)>& stage_of) {
  if (continued_from == 0) return newest;
  // One slot back in a ring: of 3 slots, 3 gives 2 and 1 gives 3.
  const int older = (continued_from + tarnwick::kSaveSlots - 2) % tarnwick::kSaveSlots + 1;
  return older != newest && stage_of(older) == stage ? older : continued_from;
}

}  // namespace drive
