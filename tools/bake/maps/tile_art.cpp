/*
 * Places props on the map and finds terrains and props by name. A caller takes the box a prop
 * covers from Prop::picture_at, then passes that same box to Prop::piece for each cell. The
 * pointers and references handed out lead into stored data and last no longer than it does.
 */
#include "bake/maps/tile_art.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bake/maps/dice.h"

namespace bake::maps {
namespace {

/// Which of `natural` columns shows at `index` of `length` columns, when column `repeated` makes
/// up the difference. The same goes for rows.
int source_index(int index, int length, int natural, int repeated) {
  if (length == 1 && natural > 1) return repeated;
  if (index < repeated) return index;
  // Past the repeated column the count runs from the far end, which keeps that end whole: with
  // natural 3, repeated 1 and length 5, the indices 0 to 4 give 0, 1, 1, 1, 2.
  return std::max(repeated, natural - (length - index));
}

Cell or_natural(Cell wanted, Cell natural) {
  return {wanted.x > 0 ? wanted.x : natural.x, wanted.y > 0 ? wanted.y : natural.y};
}

}  // namespace

Box Prop::foot_at(Cell at, Cell wanted) const {
  return {at, at + or_natural(wanted, is_flat() ? size : foot) - Cell{1, 1}};
}

// The picture grows by as much as the foot does: size 3, foot 1, foot_left 1 and a wanted foot of
// 4 make it 6 wide.
Box Prop::picture_at(Cell at, Cell wanted) const {
  const Box base = foot_at(at, wanted);
  if (is_flat()) return base;
  const Cell left{foot_left, 0};
  return {base.low - left, base.high + size - foot - left};
}

const Tile* Prop::piece(const Box& picture, Cell cell) const {
  const Cell offset = cell - picture.low;
  const int column = source_index(offset.x, picture.width(), size.x, stretch.x);
  const int row = source_index(offset.y, picture.height(), size.y, stretch.y);
  // Stretch may point past a small prop: a single column with the default stretch of 1 would ask
  // for column 1, so the nearest tile is taken.
  const Cell source = Box{{0, 0}, size - Cell{1, 1}}.nearest_to(
      {picture.width() == size.x ? offset.x : column, picture.height() == size.y ? offset.y : row});
  const auto& tile = tiles[static_cast<std::size_t>(source.y * size.x + source.x)];
  return tile ? &*tile : nullptr;
}

TileArt::TileArt(std::vector<Terrain> terrains, const std::vector<Prop>& props)
    : terrains_(std::move(terrains)) {
  unsigned order = 0;
  for (Terrain& kind : terrains_) kind.order = order++;
  for (const Prop& prop : props) {
    if (!props_.emplace(prop.name, prop).second) {
      throw std::runtime_error(fmt::format("content/tiles: two props are named {}", prop.name));
    }
  }
}

const Terrain* TileArt::find_terrain(std::string_view name) const {
  const auto found = std::ranges::find(terrains_, name, &Terrain::name);
  return found == terrains_.end() ? nullptr : &*found;
}

const Terrain& TileArt::terrain(std::string_view name) const {
  if (const Terrain* found = find_terrain(name)) return *found;
  throw std::runtime_error(fmt::format("there is no terrain \"{}\"", name));
}

const Prop& TileArt::prop(std::string_view name) const {
  if (const auto found = props_.find(name); found != props_.end()) return found->second;
  throw std::runtime_error(fmt::format("there is no prop \"{}\"", name));
}

const Prop& TileArt::look_of(const Prop& prop, Cell cell) const {
  std::vector<const Prop*> looks{&prop};
  for (;;) {
    // Numbers are tried from 2 upwards until a name is missing, so a gap hides the looks after it.
    const auto other = props_.find(fmt::format("{}-{}", prop.name, looks.size() + 1));
    if (other == props_.end()) return *Dice(prop.name).pick(cell, looks);
    looks.push_back(&other->second);
  }
}

}  // namespace bake::maps
