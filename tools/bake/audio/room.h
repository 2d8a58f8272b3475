// Places dry sounds in a room, so that music and effects share one acoustic.
#pragma once

#include "bake/audio/wave.h"

namespace bake {

/// How long the room rings after a sound has ended.
inline constexpr double kRoomSeconds = 2;

/// Adds the reverberation of the mono wave `dry` to every channel of `mix`, within mix's length.
/// At an `amount` of 1 it is about as loud as `dry` itself.
void add_reverberation(Wave& mix, const Wave& dry, float amount);

}  // namespace bake
