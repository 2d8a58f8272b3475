// Where a record was written, for the checks of tables whose records do not keep their rows: those
// that several tables fill, such as the items, and the texts kept by id.
#pragma once

#include <string>
#include <string_view>

namespace bake {

/// "FILE:LINE" of the first row of the embedded table `file` whose `column` holds `value`; only
/// "FILE" when no row does.
[[nodiscard]] std::string row_place(std::string_view file, std::string_view column,
                                    std::string_view value);
[[nodiscard]] std::string row_place(std::string_view file, std::string_view column, int value);

}  // namespace bake
