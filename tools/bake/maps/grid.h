/// Tile positions, and values laid out over a map.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/tmx.h"

namespace bake::maps {

/// The only tile size that the game reads.
constexpr int kTilePixels = engine::kTileSize;

/// A tile, as recipes name it: whoever stands at (24 + 48 x, 48 y) has his feet on it. So y grows
/// upwards and the bottom row is 1.
struct Cell {
  int x = 0;
  int y = 0;

  friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Cell operator*(Cell a, int times) { return {a.x * times, a.y * times}; }
  friend constexpr auto operator<=>(Cell, Cell) = default;
};

constexpr Cell kNorth{0, 1};
constexpr Cell kSouth{0, -1};
constexpr Cell kEast{1, 0};
constexpr Cell kWest{-1, 0};
inline constexpr std::array kSteps{kNorth, kEast, kSouth, kWest};

/// The tile under the feet of a figure at that point of the map.
[[nodiscard]] constexpr Cell cell_at(int x, int y) {
  return {x / kTilePixels, (y + kTilePixels / 2) / kTilePixels};
}

[[nodiscard]] inline int steps_between(Cell a, Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

[[nodiscard]] constexpr int squared_length(Cell c) { return c.x * c.x + c.y * c.y; }

/// A rectangle of tiles, both corners included. Iterates row by row from the bottom.
struct Box {
  Cell low;
  Cell high;

  [[nodiscard]] static constexpr Box between(Cell a, Cell b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  [[nodiscard]] static constexpr Box around(Cell c, int reach) { return Box{c, c}.grown(reach); }

  [[nodiscard]] constexpr int width() const { return high.x - low.x + 1; }
  [[nodiscard]] constexpr int height() const { return high.y - low.y + 1; }
  [[nodiscard]] constexpr bool empty() const { return width() <= 0 || height() <= 0; }
  [[nodiscard]] constexpr Cell centre() const {
    return {(low.x + high.x) / 2, (low.y + high.y) / 2};
  }
  [[nodiscard]] constexpr bool contains(Cell c) const {
    return c.x >= low.x && c.x <= high.x && c.y >= low.y && c.y <= high.y;
  }
  [[nodiscard]] constexpr Cell nearest_to(Cell c) const {
    return {std::clamp(c.x, low.x, high.x), std::clamp(c.y, low.y, high.y)};
  }
  [[nodiscard]] constexpr Box grown(int by) const {
    return {low - Cell{by, by}, high + Cell{by, by}};
  }
  [[nodiscard]] constexpr Box including(Cell c) const {
    return {between(low, c).low, between(high, c).high};
  }
  [[nodiscard]] constexpr Box within(const Box& other) const {
    return {between(low, other.low).high, between(high, other.high).low};
  }
  friend constexpr bool operator==(const Box&, const Box&) = default;

  struct Iterator {
    Cell at;
    int left;
    int right;

    constexpr Cell operator*() const { return at; }
    constexpr Iterator& operator++() {
      at = at.x < right ? at + kEast : Cell{left, at.y + 1};
      return *this;
    }
    constexpr bool operator==(const Iterator& other) const { return at == other.at; }
  };
  [[nodiscard]] constexpr Iterator begin() const {
    return empty() ? end() : Iterator{low, low.x, high.x};
  }
  [[nodiscard]] constexpr Iterator end() const { return {{low.x, high.y + 1}, low.x, high.x}; }

  template <typename Test>
  [[nodiscard]] bool all_of(Test test) const {
    for (const Cell cell : *this) {
      if (!test(cell)) return false;
    }
    return true;
  }
};

/// One value for each tile of a map. Reading outside gives T{} and writing there does nothing.
template <typename T>
class Grid {
 public:
  Grid() = default;
  explicit Grid(const Box& box, T fill = T{})
      : box_(box), values_(static_cast<std::size_t>(box.width() * box.height()), fill) {}

  [[nodiscard]] const Box& box() const { return box_; }
  [[nodiscard]] T operator[](Cell c) const { return box_.contains(c) ? T(values_[index(c)]) : T{}; }

  void set(Cell c, T value) {
    if (box_.contains(c)) values_[index(c)] = value;
  }
  void set(const Box& area, T value) {
    for (const Cell c : area) set(c, value);
  }

 private:
  [[nodiscard]] std::size_t index(Cell c) const {
    return static_cast<std::size_t>((c.y - box_.low.y) * box_.width() + c.x - box_.low.x);
  }

  Box box_{{0, 0}, {-1, -1}};
  std::vector<T> values_;
};

/// The tiles of a map of that many columns and rows.
[[nodiscard]] constexpr Box map_box(int columns, int rows) { return {{0, 1}, {columns - 1, rows}}; }

}  // namespace bake::maps
