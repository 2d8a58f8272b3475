// The persistent key-value store: every value that outlives a scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/result.h"
#include "platform/key.h"

namespace tarnwick {

/// What a row holds that the game never writes, as SQLite held it: bytes (a blob) where a text or
/// a number belongs, or nothing at all (SQL's NULL). Kept as found so that a check can name it;
/// no key reads it as a value of its own type, and a store never writes it back.
struct Blob {
  std::string bytes;
  friend bool operator==(const Blob&, const Blob&) = default;
};
struct Nothing {
  friend bool operator==(Nothing, Nothing) = default;
};

/// The types that the game writes, in the order of the numbers stored beside them, then those
/// that it only finds.
using StoreValue = std::variant<int, bool, float, double, std::string, Blob, Nothing>;

/// Values by name: the content of a store, or a group of changes to it.
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

/// Where a store's values rest between runs.
class StoreDisk {
 public:
  enum class Sync {
    kLater,  ///< Survives the death of the process.
    kNow,    ///< Survives a power cut as well.
  };

  virtual ~StoreDisk() = default;
  /// Writes all of `changes` or none.
  virtual base::Status write(const StoreValues& changes, Sync sync) = 0;
};

/// Reads come from memory and see every earlier write, flushed or not.
class Store {
 public:
  /// An empty store that lives in memory only.
  Store();
  /// A store that starts with `content` and flushes to `disk`, which must outlive it.
  Store(StoreValues content, StoreDisk& disk);
  Store(Store&&) noexcept;
  Store& operator=(Store&&) noexcept;
  ~Store();

  /// The key's value, or `fallback` if it was never written. Numbers of another type are
  /// converted; a text is no number and a number no text, and a blob or nothing is
  /// neither. A stored number outside the key's range
  /// reads as the nearest end of it, and a text longer than its key allows as `fallback`, so that
  /// nothing that the disk holds makes the game count, allocate or wait beyond what its rules
  /// allow.
  template <Storable T>
  [[nodiscard]] T get(const Key<T>& key, std::type_identity_t<T> fallback = {}) const {
    if constexpr (Numeric<T>) {
      return read_number(key.name(), key.range(), fallback);
    } else if constexpr (std::same_as<T, std::string>) {
      std::string text = read<T>(key.name(), fallback);
      return text.size() <= key.longest() ? text : fallback;
    } else {
      return read<T>(key.name(), std::move(fallback));
    }
  }

  template <Storable T>
  void set(const Key<T>& key, std::type_identity_t<T> value) {
    set_value(key.name(), StoreValue(std::in_place_type<T>, std::move(value)));
  }

  /// A sum beyond the key's range stops at its end.
  void add(const Key<int>& key, int amount) {
    set(key, key.range().clamped(static_cast<double>(get(key)) + amount));
  }

  /// By name, for code that copies keys wholesale and for tools. Null if never written.
  [[nodiscard]] const StoreValue* find(std::string_view name) const;
  void set_value(std::string_view name, StoreValue value);
  [[nodiscard]] StoreValues snapshot() const;

  /// Writes the changed keys in one transaction. After a failure, which is logged, they stay
  /// changed and the next flush tries again; so routine callers need not look at the answer.
  bool flush();

  /// Applies `changes` and syncs them to the disk together with everything unflushed. After a
  /// failure neither the memory nor the disk holds any of `changes`.
  base::Status commit(const StoreValues& changes);

 private:
  template <Storable T>
  T read(std::string_view name, T fallback) const;
  template <Numeric T>
  T read_number(std::string_view name, const Range<T>& range, T fallback) const;

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tarnwick
