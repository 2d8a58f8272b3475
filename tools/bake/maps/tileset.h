/// The tiles that one recipe's maps use, gathered into a few pictures.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/maps/tile.h"

namespace bake::maps {

/// Pictures to be drawn over each other on one tile, the lowest first.
using Stack = std::vector<const Tile*>;

class Tileset {
 public:
  /// The tiles are spread over sheets of this size, which the game decodes side by side.
  static constexpr int kColumns = 16;
  static constexpr int kSheetTiles = 8 * kColumns;

  /// The number, from 1, of the tile that looks like the stack; 0 if that is empty. Stacks that
  /// look alike share a tile.
  int add(const Stack& stack);
  [[nodiscard]] const Tile& tile(int number) const;
  [[nodiscard]] int sheets() const;
  /// Sheets count from 0. Only the last is not full.
  [[nodiscard]] int rows(int sheet) const;

  [[nodiscard]] std::string png(int sheet) const;
  /// The file of a sheet of the tileset `name`.
  [[nodiscard]] static std::string file(std::string_view name, int sheet);

 private:
  std::deque<Tile> tiles_;
  std::map<Stack, int> by_stack_;
  std::unordered_map<std::string_view, int> by_pixels_;
};

/// A PNG file of premultiplied pixels, row by row from the top, packed for quick loading.
[[nodiscard]] std::string encode_png(std::span<const Pixel> pixels, int width);

}  // namespace bake::maps
