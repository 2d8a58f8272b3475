// The three saved games. A slot is a copy of every saved key, kept in the same store.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "base/result.h"
#include "core/router.h"
#include "core/slot_keys.h"

namespace tarnwick {

/// Copies the game into a slot and stamps it with the local time, in one transaction synced to
/// the disk. After a failure the slot holds what it held before.
base::Status save_to_slot(Store& store, int slot, const std::tm& local_time);

/// Copies a slot over the game, so that the next map scene starts where it was saved. Amounts
/// outside their keys' ranges come in as the nearest end of them, a bag or storage count past the
/// places that hold an item as the last such place, and HP and MP above their maxima as these.
void load_from_slot(Store& store, int slot);

/// The first slot copy that holds a value of another type than its key's (a text, a fraction or a
/// flag's 7 where the game writes an int, say), or that names something outside its key's range,
/// as one line for the log; none for a slot whose every copy is one that the game could have
/// written. A slot with one cannot be loaded.
[[nodiscard]] std::optional<std::string> unplayable_value(const Store& store, int slot);

/// What a slot holds, as far as loading it goes. The lists of slots and Continue both go by it.
enum class SlotState {
  /// Never saved, or saved before the story began.
  kEmpty,
  kPlayable,
  /// A game at a place, or with a number, that the game does not have; or with a value of
  /// another type than its key's, which the game never writes.
  kDamaged,
  /// A game that this installation cannot show: a map file that its place needs is missing or
  /// damaged. The slot itself may be sound.
  kInstallationDamaged,
};

struct SlotCheck {
  SlotState state = SlotState::kEmpty;
  /// What is wrong with a slot that cannot be loaded, as one line for the log.
  std::string fault;
};

/// Whether a slot holds a game past its opening, with every copy in its key's type and nothing out
/// of range that has no nearest value, whose party stands where it was saved
/// (`Router::saved_place_fault`).
[[nodiscard]] SlotCheck check_slot(const Store& store, int slot, const Router& router);

/// The year, month, day, hour and minute of a slot's save.
[[nodiscard]] SavedKeys slot_stamp(int slot);

/// What a list of slots shows of one, in the current language.
struct SlotSummary {
  /// The name of the map (empty for a map without one), or the text for an empty slot.
  std::string place;
  /// "2021/01/03 09:05"; empty for an empty slot.
  std::string time;
  /// The leader's level; empty for an empty slot.
  std::string level;
};

/// A damaged slot shows what it holds, so that nobody takes it for an empty one.
[[nodiscard]] SlotSummary summarize_slot(const Store& store, int slot, const Router& router);

/// Brings slots written by earlier versions of the game up to date.
struct VersionUp {
  /// Runs once per installation; answers the version that the slots are at.
  static int version_check(Store& store);
};

}  // namespace tarnwick
