// Holds a headless game's saves to the slot check that Continue and the lists of slots make.
#pragma once

#include <vector>

#include "drive/player.h"

namespace drive {

/// Hears every save that the game writes to the disk while it lives.
class SaveWatch {
 public:
  explicit SaveWatch(Player& player);
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  /// Throws Failure at the first slot saved since the last call that the game's slot check does
  /// not find playable, with the slot's place and story and the check's reason. Answers how many
  /// saves it checked.
  int check();

 private:
  Player& player_;
  /// Since the last check, in the order of their saves.
  std::vector<int> saved_;
};

}  // namespace drive
