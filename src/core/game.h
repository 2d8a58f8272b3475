// One running game: everything a scene may use, handed in so that no state is global.
#pragma once

#include "base/random.h"
#include "core/hooks.h"
#include "core/router.h"
#include "engine/director.h"
#include "platform/platform.h"
#include "platform/store.h"

namespace tarnwick {

struct Game {
  Store& store;
  base::Random& random;
  Platform& platform;
  engine::Director& director;
  Router& router;
  Hook<MapHooks> map;
  Hook<HudHooks> hud;
};

}  // namespace tarnwick
