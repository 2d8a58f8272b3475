// The three save slots as one JSON text, for the move to another device.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "core/router.h"
#include "core/slot_keys.h"
#include "platform/store.h"

namespace tarnwick {

/// The slot copies that a document holds, in its order; a few are not keys of the game and stay 0.
[[nodiscard]] SavedKeys backup_members();

/// One member for each slot copy, under its store name, and last the file name for `number`.
[[nodiscard]] std::string write_backup_document(const Store& store, int number);

/// What became of a document that was to replace the slots.
struct [[nodiscard]] BackupRestore {
  enum class Refusal {
    kNone,
    /// No JSON object, a member missing or of the wrong type, a party that nobody can lead.
    kUnreadable,
    /// A value outside its key's range, or a saved game at a place that Continue would refuse.
    kOutOfRange,
    /// A saved game that this installation cannot show, since a map file that its place needs is
    /// missing or damaged.
    kInstallationDamaged,
    /// Every slot of the document is empty, which would leave no game to continue.
    kNoSavedGame,
    /// The disk did not take it.
    kNotWritten,
  };

  explicit operator bool() const { return refusal == Refusal::kNone; }

  Refusal refusal = Refusal::kNone;
  /// What was wrong, as one line for the log; empty for a restore.
  std::string message;
};

/// Replaces the three slots in one transaction. A text that is not a whole, sound document, one
/// with a value out of its key's range or a saved game that Continue would refuse, as `router`
/// finds its party, or its way back, at no place of its map (`Router::saved_place_fault`), and one
/// that holds no saved game change nothing. A slot of the document whose members are all 0 was
/// never saved, and is taken as such. The running game is left alone.
BackupRestore restore_backup_document(Store& store, std::string_view document,
                                      const Router& router);

}  // namespace tarnwick
