// The inn, the church, the shops and the quest board: whether each is worth a visit, and the visit
// by touches.
#pragma once

#include "explore/map_tables.h"

namespace drive {

class Player;

/// False for a target that opens none of them.
[[nodiscard]] bool has_business_at(const tarnwick::Store& store,
                                   const tarnwick::TalkTarget& keeper);

/// Does that business, once OK has been pressed at the keeper, until the party can walk on. Does
/// nothing at any other target.
void do_business(Player& player, const tarnwick::TalkTarget& keeper);

}  // namespace drive
