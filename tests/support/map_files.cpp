/*
 * Builds layer data for map files by packing zero bytes with zlib and writing them in base64, and
 * edits a map's text for a test.
 */
#include "support/map_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace tarnwick {
namespace {

constexpr std::size_t kBytesPerTile = 4;

std::string base64(const std::vector<Bytef>& bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  unsigned bits = 0;
  int bit_count = 0;
  for (const Bytef byte : bytes) {
    // Older bits are shifted out at the top, which does no harm: no more than the lowest 12 are
    // still needed.
    bits = bits << 8 | byte;
    for (bit_count += 8; bit_count >= 6;) text += kDigits[(bits >> (bit_count -= 6)) & 0x3f];
  }
  // Two or four bits may be left over, filled up with zeros. The single byte 0x78 gives "e", then
  // "A" from its last two bits, then "==".
  if (bit_count > 0) text += kDigits[(bits << (6 - bit_count)) & 0x3f];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

}  // namespace

std::string packed_empty_tiles(std::size_t count) {
  const std::vector<Bytef> tiles(count * kBytesPerTile, 0);
  // The bound is room for the worst case. compress2() puts the true size in its place, and the
  // rest must be cut off before encoding.
  uLongf size = compressBound(tiles.size());
  std::vector<Bytef> packed(size);
  if (compress2(packed.data(), &size, tiles.data(), tiles.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib cannot pack the tiles");
  }
  packed.resize(size);
  return base64(packed);
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace tarnwick
