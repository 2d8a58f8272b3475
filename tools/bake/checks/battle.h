// The check of data/battle/ and of the growth tables.
#pragma once

#include <span>

#include "bake/folders.h"
#include "bake/report.h"
#include "battle/rules/enemies.h"

namespace bake {

/// Every enemy's drop is an item; 0 drops nothing.
void check_drops(std::span<const tarnwick::battle::Enemy> enemies, Report& report);

void check_battle(const Folders& folders, Report& report);

}  // namespace bake
