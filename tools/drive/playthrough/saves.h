// Which save the test player goes back to.
#pragma once

#include <functional>

namespace drive {

/// The slot to continue from after a defeat. `newest` was saved last; `continued_from` is the slot
/// that the party continued from after its last defeat, or 0 if it has saved since; `stage_of`
/// gives the story of a slot's save. The newest save comes first. If the party has fallen again
/// without saving, it goes one save further back, but never to one of an earlier stage, and never
/// round to the newest again: a save made where the party can neither win nor reach a bed is then
/// not tried for ever, as a player would not.
[[nodiscard]] int slot_after_defeat(int newest, int continued_from, int stage,
                                    const std::function<int(int slot)>& stage_of);

}  // namespace drive
