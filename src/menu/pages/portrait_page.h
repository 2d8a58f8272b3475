// A member's portrait on the whole screen, with neither tabs nor money header.
#pragma once

#include "menu/pages/page.h"

namespace tarnwick::menu {

/// The button that enlarges a portrait and the one that puts it away lie under the same finger.
inline constexpr engine::Place kZoomButton{630, 1065};

class PortraitPage : public Page {
 public:
  PortraitPage(engine::Node& parent, MenuLayer& menu, Character who, engine::Callback go_back);
};

}  // namespace tarnwick::menu
