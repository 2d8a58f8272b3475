// Map files that tests write: layer data packed as a tile editor may pack it, and a change made to
// a map's text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

/// `count` empty tiles, four bytes each, in a zlib stream written in base64.
[[nodiscard]] std::string packed_empty_tiles(std::size_t count);

/// `text` with the first `from` in it made `to`; a failure of the test when there is none.
[[nodiscard]] std::string replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace tarnwick
