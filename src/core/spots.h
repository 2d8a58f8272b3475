// Where the check-in spots lie, and when a position counts as being at one.
#pragma once

#include "platform/settings.h"

namespace tarnwick {

/// From the settings if they move the spot, else from data/core/spot_positions.tsv.
[[nodiscard]] Coordinates spot_position(const Settings& settings, int spot);

/// Within 0.002 degrees in latitude and in longitude.
[[nodiscard]] bool is_near(Coordinates position, Coordinates spot);

}  // namespace tarnwick
