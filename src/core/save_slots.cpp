#include "core/save_slots.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <variant>

#include "base/table.h"
#include "core/keys.h"
#include "core/places.h"

namespace tarnwick {
namespace {

constexpr int kEmptySlotText = 500;

constexpr int kSlotVersion = 1;
constexpr Character kMigratedCharacter = character(6);

void replace_migrated_spells(Store& store, int slot) {
  int count = 0;
  for (const base::Row& row : base::Table("core/migrated_spells.tsv")) {
    const Key<int> place = key::pc_mahou(kMigratedCharacter, row.integer("place"));
    store.set(key::in_slot(place, slot), row.integer("spell"));
    ++count;
  }
  store.set(key::in_slot(key::pc_mahoucnt(kMigratedCharacter), slot), count);
}

/// How a log names the type of a stored value.
constexpr std::string_view kTypeNames[] = {"an int", "a flag", "a float", "a double",
                                           "a text", "a blob", "nothing"};
static_assert(std::size(kTypeNames) == std::variant_size_v<StoreValue>);
/// Of a text that a slot holds in place of a number, the log shows so many bytes at most.
constexpr std::size_t kShownTextBytes = 40;

/// "a text \"x\"", "a blob \"\\x01\"", "a double 1.5" or "nothing", for the log.
std::string described(const StoreValue& stored) {
  const std::string_view type = kTypeNames[stored.index()];
  return std::visit(
      [&]<typename Value>(const Value& value) {
        if constexpr (std::same_as<Value, std::string>) {
          return fmt::format("{} {:?}", type, value.substr(0, kShownTextBytes));
        } else if constexpr (std::same_as<Value, Blob>) {
          return fmt::format("{} {:?}", type, value.bytes.substr(0, kShownTextBytes));
        } else if constexpr (std::same_as<Value, Nothing>) {
          return std::string(type);
        } else {
          return fmt::format("{} {}", type, value);
        }
      },
      stored);
}

/// A damaged slot may count places beyond those that hold an item, which a bag has no gaps for.
void trim_count(Store& store, const Key<int>& count, Key<int> (*place)(int)) {
  int last = store.get(count);
  while (last > 0 && store.get(place(last)) == 0) --last;
  store.set(count, last);
}

}  // namespace

base::Status save_to_slot(Store& store, int slot, const std::tm& local_time) {
  constexpr int kFirstYearOfTm = 1900;
  StoreValues changes = {
      {name_of(key::year_save(slot)), local_time.tm_year + kFirstYearOfTm},
      {name_of(key::mon_save(slot)), local_time.tm_mon + 1},
      {name_of(key::mday_save(slot)), local_time.tm_mday},
      {name_of(key::hour_save(slot)), local_time.tm_hour},
      {name_of(key::min_save(slot)), local_time.tm_min},
      // The count stops at the end of its range rather than overflow.
      {name_of(key::save_cnt), key::save_cnt.range().clamped(store.get(key::save_cnt) + 1.0)},
  };
  for (const SavedKey& key : saved::all()) {
    changes.emplace(name_of(slot_copy(key, slot)), value_of(store, key));
  }
  return store.commit(changes);
}

void load_from_slot(Store& store, int slot) {
  for (const SavedKey& key : saved::all()) {
    store.set_value(name_of(key), value_of(store, slot_copy(key, slot)));
  }
  trim_count(store, key::pc_item_cnt, key::pc_item);
  trim_count(store, key::hokan_item_cnt, key::hokan_item);
  for (int number = 1; number <= saved::kCharacters; ++number) {
    const Character who = character(number);
    store.set(key::now_hp(who), std::min(store.get(key::now_hp(who)), store.get(key::max_hp(who))));
    store.set(key::now_mp(who), std::min(store.get(key::now_mp(who)), store.get(key::max_mp(who))));
  }
  store.set(key::data_load, true);
  // A way back that the last game never took must not outrank the saved position.
  store.set(key::gps_load, false);
  // The map's music must start even if the last game ended on the same piece.
  store.set(key::bgmname, "");
}

SlotCheck check_slot(const Store& store, int slot, const Router& router) {
  if (auto fault = unplayable_value(store, slot)) return {SlotState::kDamaged, std::move(*fault)};
  if (store.get(key::in_slot(key::story_flg, slot)) == 0) return {SlotState::kEmpty};
  if (auto fault = router.saved_place_fault(store, slot)) {
    const bool ours = fault->culprit == Culprit::kInstallation;
    return {ours ? SlotState::kInstallationDamaged : SlotState::kDamaged,
            std::move(fault->message)};
  }
  return {SlotState::kPlayable};
}

std::optional<std::string> unplayable_value(const Store& store, int slot) {
  for (const SavedKey& key : saved::all()) {
    const auto fault = std::visit(
        [&]<typename T>(const Key<T>& live) -> std::optional<std::string> {
          const Key<T> copy = key::in_slot(live, slot);
          const StoreValue* stored = store.find(copy.name());
          // A copy that was never written reads as 0, as in a slot of an earlier version.
          if (!stored) return std::nullopt;
          // The game writes each copy in its key's type: a value of another, which would read as
          // 0 or as what a conversion makes of it, is not a number that the game has put there.
          const T* value = std::get_if<T>(stored);
          if (!value) {
            return fmt::format("{} holds {}, not {}", copy.name(), described(*stored),
                               kTypeNames[StoreValue(T{}).index()]);
          }
          if constexpr (Numeric<T>) {
            // No rule of the game makes an infinity, nor a number that is none.
            if (!std::isfinite(static_cast<double>(*value))) {
              return fmt::format("{} = {}", copy.name(), *value);
            }
            if (copy.range().outside != OutOfRange::kRefuse) return std::nullopt;
            if (copy.range().contains(static_cast<double>(*value))) return std::nullopt;
            return fmt::format("{} = {}", copy.name(), *value);
          }
          return std::nullopt;
        },
        key);
    if (fault) return fault;
  }
  return std::nullopt;
}

SavedKeys slot_stamp(int slot) {
  return {key::year_save(slot), key::mon_save(slot), key::mday_save(slot), key::hour_save(slot),
          key::min_save(slot)};
}

SlotSummary summarize_slot(const Store& store, int slot, const Router& router) {
  if (check_slot(store, slot, router).state == SlotState::kEmpty) {
    return {.place = catalogue_text(kEmptySlotText).in(store)};
  }
  const auto saved = [&](const Key<int>& live) { return store.get(key::in_slot(live, slot)); };
  const int map = saved(key::lastmap);

  const int level = saved(key::lv(character(saved(key::member_at(1)))));
  return {
      .place = place_name(map, store.get(key::kai)).in(store),
      .time = fmt::format("{}/{:02}/{:02} {:02}:{:02}", store.get(key::year_save(slot)),
                          store.get(key::mon_save(slot)), store.get(key::mday_save(slot)),
                          store.get(key::hour_save(slot)), store.get(key::min_save(slot))),
      .level = level != 0 ? std::to_string(level) : "",
  };
}

int VersionUp::version_check(Store& store) {
  if (const int version = store.get(key::version_check); version != 0) return version;
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    if (store.get(key::in_slot(key::lv(kMigratedCharacter), slot)) == kMaxLevel) {
      replace_migrated_spells(store, slot);
    }
  }
  store.set(key::version_check, kSlotVersion);
  store.flush();
  return kSlotVersion;
}

}  // namespace tarnwick
