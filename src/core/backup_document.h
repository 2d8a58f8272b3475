// The three save slots as one JSON text, for the move to another device.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/store.h"

namespace tarnwick {

/// One member for each slot copy, under its store name, and last the file name for `number`.
[[nodiscard]] std::string write_backup_document(const Store& store, int number);

/// Replaces the three slots in one transaction. A text that is not a whole, sound document changes
/// nothing. The running game is left alone.
base::Status restore_backup_document(Store& store, std::string_view document);

}  // namespace tarnwick
