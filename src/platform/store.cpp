/*
 * Holds named values in memory and writes the changed ones to disk together. set_value() lists an
 * entry as changed; flush() and commit() hand that list to State::write(), which clears it only
 * once the disk has accepted it, so a failed write is tried again by the next. Without a disk, the
 * same steps run in memory alone.
 */
#include "platform/store.h"

#include <unordered_map>
#include <vector>

#include "base/log.h"

namespace tarnwick {
namespace {

// Lets find() take a string_view without building a string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

struct Entry {
  StoreValue value;
  bool changed = false;
};

}  // namespace

struct Store::State {
  using Entries = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;

  /// Writes the changed entries, overlaid with `extra`.
  base::Status write(StoreValues extra, StoreDisk::Sync sync) {
    if (disk) {
      // try_emplace leaves names already in `extra` alone: if 5 is pending and commit() brings 7,
      // the disk gets 7.
      for (const auto* entry : changed) extra.try_emplace(entry->first, entry->second.value);
      if (base::Status status = disk->write(extra, sync); !status) return status;
    }
    for (auto* entry : changed) entry->second.changed = false;
    changed.clear();
    return base::kOk;
  }

  Entries entries;
  // The pointers survive a rehash, which does not move an unordered_map's elements, and no entry
  // is ever erased.
  std::vector<Entries::value_type*> changed;
  StoreDisk* disk = nullptr;
  bool failing = false;  ///< The last flush failed; keeps a full disk from flooding the log.
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::Store(StoreValues content, StoreDisk& disk) : Store() {
  state_->disk = &disk;
  // Not marked as changed, since these values came from the disk.
  for (auto& [name, value] : content) state_->entries.emplace(name, Entry{std::move(value)});
}

Store::Store(Store&&) noexcept = default;
Store& Store::operator=(Store&&) noexcept = default;
Store::~Store() = default;

const StoreValue* Store::find(std::string_view name) const {
  const auto found = state_->entries.find(name);
  return found == state_->entries.end() ? nullptr : &found->second.value;
}

// Numbers and flags convert into each other, so a stored 3 reads as true; a text read as a flag
// gives the fallback.
template <Storable T>
T Store::read(std::string_view name, T fallback) const {
  const StoreValue* stored = find(name);
  if (!stored) return fallback;
  return std::visit(
      [&]<typename Stored>(const Stored& value) -> T {
        if constexpr (std::same_as<Stored, T>) {
          return value;
        } else if constexpr (std::is_arithmetic_v<Stored> && std::is_arithmetic_v<T>) {
          return static_cast<T>(value);
        } else {
          return fallback;
        }
      },
      *stored);
}

// A stored 150 with a range of 0 to 99 gives 99. The fallback, for a missing name or a text, is
// returned without clamping.
template <Numeric T>
T Store::read_number(std::string_view name, const Range<T>& range, T fallback) const {
  const StoreValue* stored = find(name);
  if (!stored) return fallback;
  return std::visit(
      [&]<typename Stored>(const Stored& value) -> T {
        // Converted through a double, which holds every int and float exactly, so that a number
        // too large for the key's type is clamped before it could overflow.
        if constexpr (std::is_arithmetic_v<Stored>) {
          return range.clamped(static_cast<double>(value));
        } else {
          return fallback;
        }
      },
      *stored);
}

template int Store::read_number(std::string_view, const Range<int>&, int) const;
template float Store::read_number(std::string_view, const Range<float>&, float) const;
template double Store::read_number(std::string_view, const Range<double>&, double) const;

template bool Store::read(std::string_view, bool) const;
template std::string Store::read(std::string_view, std::string) const;

void Store::set_value(std::string_view name, StoreValue value) {
  auto found = state_->entries.find(name);
  if (found == state_->entries.end()) {
    // A new entry skips the comparison below, so it is written even if its value equals a default
    // StoreValue.
    found = state_->entries.emplace(name, Entry{}).first;
  } else if (found->second.value == value) {
    return;
  }
  found->second.value = std::move(value);
  // The flag keeps an entry from being listed twice when it is set again before a write.
  if (!std::exchange(found->second.changed, true)) state_->changed.push_back(&*found);
}

StoreValues Store::snapshot() const {
  StoreValues values;
  for (const auto& [name, entry] : state_->entries) values.emplace(name, entry.value);
  return values;
}

bool Store::flush() {
  if (state_->changed.empty()) return true;
  const base::Status status = state_->write({}, StoreDisk::Sync::kLater);
  if (!status && !state_->failing) base::log_warning("{}", status.error().message);
  // Only the first of several failures in a row is logged; a success arms the warning again.
  state_->failing = !status;
  return !state_->failing;
}

// Writes `changes` along with whatever is pending, at once. Memory takes them only after the disk
// has, so a failure leaves the values in memory as they were.
base::Status Store::commit(const StoreValues& changes) {
  if (base::Status status = state_->write(changes, StoreDisk::Sync::kNow); !status) return status;
  // Needs no changed mark, as the value has just been written.
  for (const auto& [name, value] : changes) state_->entries[name].value = value;
  return base::kOk;
}

}  // namespace tarnwick
