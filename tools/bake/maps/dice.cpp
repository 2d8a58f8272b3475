/*
 * Draws repeatable numbers from a hash instead of a running generator. The seed's letters are
 * folded one after another into one number, roll folds a cell's coordinates into that, and
 * lattice, field and shuffled are built on roll.
 */
#include "bake/maps/dice.h"

#include <utility>

namespace bake::maps {
namespace {

constexpr std::uint64_t mix(std::uint64_t seed, std::int64_t value) {
  std::uint64_t bits = (seed ^ static_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15U;
  bits = (bits ^ (bits >> 31U)) * 0xd6e8feb86659fd93U;
  return bits ^ (bits >> 29U);
}

}  // namespace

Dice::Dice(std::string_view seed) : seed_(1) {
  for (const char letter : seed) seed_ = mix(seed_, static_cast<unsigned char>(letter));
}

Dice Dice::fork(int salt) const { return Dice(mix(~seed_, salt)); }

int Dice::roll(Cell cell, int sides) const {
  // Folding x in before y keeps (1, 2) and (2, 1) apart. `sides` must be above 0, as it is the
  // divisor.
  return static_cast<int>((mix(mix(seed_, cell.x), cell.y) >> 8U) % static_cast<unsigned>(sides));
}

int Dice::field(Cell cell, int scale) const {
  // One lattice alone makes shapes that line up with the axes, so a finer one lies across it.
  const int askew = fork(-1).lattice({cell.x + cell.y, cell.y - cell.x}, scale);
  const int mean = (3 * lattice(cell, scale) + 2 * askew) / 5;
  // Blending draws values towards the middle, so they are stretched again: a mean of 70 gives 78,
  // and one of 90 gives 106, which is cut to 99.
  return std::clamp(50 + (mean - 50) * 7 / 5, 0, 99);
}

int Dice::lattice(Cell cell, int scale) const {
  constexpr int kOffset = 1000;  // Keeps the division below away from negative numbers.
  const Cell at = cell + Cell{kOffset, kOffset};
  const Cell corner{at.x / scale, at.y / scale};
  const auto blend = [scale](int from, int to, int along) {
    return from + (to - from) * along * along * (3 * scale - 2 * along) / (scale * scale * scale);
  };
  const auto row = [&](Cell left) {
    return blend(roll(left, 100), roll(left + kEast, 100), at.x % scale);
  };
  return blend(row(corner), row(corner + kNorth), at.y % scale);
}

std::vector<Cell> Dice::shuffled(std::vector<Cell> cells) const {
  constexpr int kMany = 1 << 30;
  // The cell itself breaks ties, so the order given in `cells` has no effect on the result.
  std::ranges::sort(cells, {}, [&](Cell cell) { return std::pair(roll(cell, kMany), cell); });
  return cells;
}

}  // namespace bake::maps
