// A game at its title, and the taps that lead through it.
#pragma once

#include <gtest/gtest.h>

#include "drive/player.h"
#include "engine/button.h"
#include "title/newgame.h"

namespace tarnwick {

class TitleFixture : public testing::Test {
 protected:
  /// Shows the title anew and chooses English.
  void pass_language() {
    player.enter(SceneId::kTitle);
    player.wait(6.3);
    player.push("lang_eng.png");
  }

  /// Waits for every request, and for those that the answers send.
  void finish_requests() {
    ASSERT_TRUE(player.wait_until([&] { return !player.http.busy(); }, 60));
  }

  [[nodiscard]] Newgame& title() { return player.scene_as<Newgame>(); }

  drive::Player player;
  Store& store = player.store;
};

}  // namespace tarnwick
