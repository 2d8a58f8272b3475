#include "bake/maps/terrain_edges.h"

#include <cmath>

namespace bake::maps {
namespace {

constexpr float kSide = kTilePixels;

/// Where a pixel lies with respect to the edge.
struct Bearing {
  /// Pixels to the edge; negative outside.
  float depth = 0;
  /// The direction out of the terrain, of length 1 or less, y upwards.
  float east = 0;
  float north = 0;
};

bool holds(Neighbours neighbours, Cell cell) {
  return ((neighbours >> static_cast<unsigned>(cell.y * 3 + cell.x)) & 1U) != 0;
}

constexpr Box kBlock{{0, 0}, {2, 2}};

/// The edge is the half-height line of a quadratic B-spline through the tiles, which turns steps
/// into curves and depends on no tile beyond the neighbours. `x` and `y` are from 0 to 1.
Bearing worn_bearing(Neighbours neighbours, float x, float y) {
  const auto weights = [](float t) {
    return std::array{(1 - t) * (1 - t) / 2, 0.5F + t * (1 - t), t * t / 2};
  };
  const auto slopes = [](float t) { return std::array{t - 1, 1 - 2 * t, t}; };
  float height = 0;
  float rise_east = 0;
  float rise_north = 0;
  for (const Cell cell : kBlock) {
    if (!holds(neighbours, cell)) continue;
    const auto column = static_cast<std::size_t>(cell.x);
    const auto row = static_cast<std::size_t>(cell.y);
    height += weights(x)[column] * weights(y)[row];
    rise_east += slopes(x)[column] * weights(y)[row];
    rise_north += weights(x)[column] * slopes(y)[row];
  }
  constexpr float kLeastSlope = 0.55F;
  const float slope =
      std::max(kLeastSlope, std::sqrt(rise_east * rise_east + rise_north * rise_north));
  return {(height - 0.5F) * kSide / slope, -rise_east / slope, -rise_north / slope};
}

/// The edge follows the tiles' own borders.
Bearing square_bearing(Neighbours neighbours, float x, float y) {
  const bool inside = holds(neighbours, {1, 1});
  const auto gap = [](int index, float t) { return index == 0 ? -t : index == 2 ? 1 - t : 0; };
  Bearing nearest{.depth = 1};
  for (const Cell cell : kBlock) {
    if (holds(neighbours, cell) == inside) continue;
    const float east = gap(cell.x, x);
    const float north = gap(cell.y, y);
    const float distance = std::max(std::abs(east), std::abs(north));
    if (distance >= nearest.depth) continue;
    const bool sideways = std::abs(east) > std::abs(north);
    nearest = {distance, sideways ? east / distance : 0, sideways ? 0 : north / distance};
  }
  const float sign = inside ? 1 : -1;
  return {sign * nearest.depth * kSide, sign * nearest.east, sign * nearest.north};
}

/// From -1 to 1, and the same on every tile, so that it never breaks at a border.
float ripple(float x, float y) {
  const auto wave = [](float turns) {
    const float t = turns - std::floor(turns);
    return t < 0.5F ? 16 * t * (0.5F - t) : 16 * (t - 0.5F) * (t - 1);
  };
  return (wave(x + y + 0.1F) + wave(2 * x - y + 0.6F) * 0.7F + wave(x - 3 * y) * 0.4F) / 2;
}

/// How much of the pixel lies between two depths, in 255ths.
unsigned coverage(float depth, float from, float to) {
  const float share = std::min(depth + 0.5F, to) - std::max(depth - 0.5F, from);
  return static_cast<unsigned>(std::clamp(share, 0.0F, 1.0F) * kOpaque + 0.5F);
}

/// A band on one side only is widest where the edge faces that way. The light is from the top left.
float exposure(const Band& band, const Bearing& bearing) {
  if (band.side == Band::Side::kAll) return 1;
  const float towards_light = bearing.north - 0.35F * bearing.east;
  return std::max(0.0F, band.side == Band::Side::kNorth ? towards_light : -towards_light);
}

Tile edge_tile(const Terrain& terrain, Neighbours neighbours) {
  Tile tile;
  for (std::size_t i = 0; i < tile.size(); ++i) {
    const std::size_t row = i / kTilePixels;
    const float x = (static_cast<float>(i % kTilePixels) + 0.5F) / kSide;
    const float y = 1 - (static_cast<float>(row) + 0.5F) / kSide;
    const Bearing bearing =
        terrain.square ? square_bearing(neighbours, x, y) : worn_bearing(neighbours, x, y);
    const float depth = bearing.depth + terrain.spread + terrain.wobble * ripple(x, y);
    tile[i] = faded(terrain.variants.front()[i], coverage(depth, 0, 2 * kSide));
    for (const Band& band : terrain.bands) {
      const float width = exposure(band, bearing);
      tile[i] =
          over(faded(band.colour, coverage(depth, band.from * width, band.to * width)), tile[i]);
    }
  }
  return tile;
}

}  // namespace

const Tile* TerrainEdges::tile(const Terrain& terrain, Neighbours neighbours) {
  const std::lock_guard lock(mutex_);
  const auto [entry, is_new] = known_.try_emplace({&terrain, neighbours});
  if (is_new) {
    const Tile drawn = edge_tile(terrain, neighbours);
    if (!is_blank(drawn)) entry->second = drawn;
  }
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace bake::maps
