// The store's place on the disk: an SQLite file that one running game owns.
#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "platform/store.h"

namespace tarnwick {

struct OpenedStore {
  std::unique_ptr<StoreDisk> disk;
  StoreValues content;
  /// Where an unreadable store was moved to make room for an empty one; empty if all was well.
  std::string damaged_copy;
};

/// Opens or makes the store in `folder`. Fails if the folder cannot be written or another copy of
/// the game has it open.
base::Result<OpenedStore> open_store(const std::string& folder);

}  // namespace tarnwick
