/*
 * Listens to the disk's syncs, notes which slots each one wrote, and later puts those slots
 * through the game's own check. A slot saved twice between two checks is noted and counted twice,
 * but judged as it stands at the check.
 */
#include "drive/save_watch.h"

#include <fmt/core.h>

#include "core/keys.h"
#include "core/save_slots.h"

namespace drive {

using namespace tarnwick;

SaveWatch::SaveWatch(Player& player) : player_(player) {
  // A save writes every slot copy in one synced transaction; the story's copy tells the slot.
  player_.disk.on_sync = [this](const StoreValues& changes) {
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
      if (changes.contains(key::in_slot(key::story_flg, slot).name())) saved_.push_back(slot);
    }
  };
}

// The callback holds this object's address, so it must not outlive it.
SaveWatch::~SaveWatch() { player_.disk.on_sync = nullptr; }

int SaveWatch::check() {
  // The list is emptied before anything can throw, so a refused slot is not reported again by the
  // next call.
  const std::vector<int> saved = std::exchange(saved_, {});
  for (const int slot : saved) {
    const SlotCheck check = check_slot(player_.store, slot, player_.game().router);
    if (check.state == SlotState::kPlayable) continue;
    const auto copy = [&](const Key<int>& live) {
      return player_.store.get(key::in_slot(live, slot));
    };
    throw Failure(fmt::format(
        "slot {}, saved on map {} at entry {} with the leader at {} {} at story {}, is refused: {}",
        slot, copy(key::lastmap), copy(key::start_pos), copy(key::posx), copy(key::posy),
        copy(key::story_flg), check.state == SlotState::kEmpty ? "it holds no game" : check.fault));
  }
  return static_cast<int>(saved.size());
}

}  // namespace drive
