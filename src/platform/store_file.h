// The store's place on the disk: an SQLite file that one running game owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/result.h"
#include "platform/store.h"

namespace tarnwick {

/// Every name that the game keeps a value under, with the most bytes that its value takes. A store
/// reads back only these, and one far larger than they can make is refused.
using KeyCatalogue = std::map<std::string, std::size_t, std::less<>>;

struct OpenedStore {
  std::unique_ptr<StoreDisk> disk;
  /// Each value in the type that its row names, or, where the row holds a value of another type,
  /// as it is held: a text stays a text, whatever number SQLite would make of it.
  StoreValues content;
  /// Where an unreadable store was moved to make room for an empty one; empty if all was well.
  std::string damaged_copy;
};

/// The most bytes that a store and its log take together when the file declares pages of
/// `page_size` bytes: eight times what the catalogue's keys fill, and twice the thousand pages at
/// which SQLite checkpoints its log, at no less than the default size. A larger store is taken
/// for one that no game wrote, and refused before it is read.
std::uintmax_t most_store_bytes(const KeyCatalogue& catalogue, std::uintmax_t page_size);

/// Opens or makes the store in `folder`, with the values of the names in `catalogue`. Fails if the
/// folder cannot be written, another copy of the game has it open, or the store is not one that
/// this game writes; a store that is merely damaged is moved aside for an empty one.
base::Result<OpenedStore> open_store(const std::string& folder, const KeyCatalogue& catalogue);

}  // namespace tarnwick
