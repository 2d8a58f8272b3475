/*
 * Turns a dressed canvas into layers of tile numbers, and those into the text of a TMX map. Props
 * and terrain are first gathered as stacks of tiles for each cell, lowest first; flatten then has
 * the tileset give each stack a number, where 0 stands for no tile. map_layers makes the layers of
 * the map itself and cover_layers those drawn over the party. tmx_text needs the tileset that the
 * layers were made with, since their numbers count through its sheets.
 */
#include "bake/maps/layers.h"

#include <fmt/format.h>

#include <map>

namespace bake::maps {
namespace {

// The battle knows its backgrounds by tile ids from 1060 to 1070, so the marks' tileset begins
// there and the picture tiles follow it.
constexpr int kFirstMark = 1060;
constexpr int kMarkCount = 11;
constexpr int kSolidMark = 1061;
// The marks take 1060 to 1070, so the first picture is 1071.
constexpr int kFirstPicture = kFirstMark + kMarkCount;

/// A prop on a ground that it stands on this often is worth a tile of its own, which is opaque
/// and so much quicker to draw than the two apart.
constexpr int kCommon = 4;

using Stacks = std::map<Cell, Stack>;

/// The canvas's terrain with the upper courses of its walls.
Grid<TerrainSet> with_courses(const Canvas& canvas) {
  Grid<TerrainSet> terrain = canvas.terrain;
  // Reads the courses already set in the copy, so a course that rests on another needs that one to
  // come earlier in the list.
  for (const Terrain& kind : canvas.art->terrains()) {
    if (!kind.is_course) continue;
    for (const Cell cell : canvas.box) {
      // A course appears where the wall below it fills both this cell and the one to the south,
      // and so begins one row further up. In the bottom row the cell stands in for its own
      // neighbour, as if the wall went on beyond the map.
      const Cell below = canvas.box.nearest_to(cell + kSouth);
      if (!terrain[cell][kind.order - 1] || !terrain[below][kind.order - 1]) continue;
      terrain.set(cell, terrain[cell].set(kind.order));
    }
  }
  return terrain;
}

const Tile& variant_at(const Terrain& kind, Cell cell) {
  const int count = static_cast<int>(kind.variants.size());
  // Half as many sides again as there are variants, with the surplus going to the first. Of 4
  // variants, the first comes up in 3 of 6 throws and the others in 1 each.
  const int roll = Dice(kind.name).roll(cell, count + count / 2);
  return kind.variants[static_cast<std::size_t>(roll < count ? roll : 0)];
}

/// Under a prop the plainest variant is used, so that fewer combinations need tiles.
Stack ground_at(Cell cell, bool plain, const Grid<TerrainSet>& terrain, const TileArt& art,
                TerrainEdges& edges) {
  // Beyond the border the nearest tile is repeated, so terrain shows no edge where the map ends.
  const auto at = [&](Cell near) { return terrain[terrain.box().nearest_to(near)]; };
  TerrainSet any;
  for (const Cell near : Box::around(cell, 1)) any |= at(near);
  Stack stack;
  for (const Terrain& kind : art.terrains()) {
    if (!any[kind.order]) continue;
    const Neighbours neighbours =
        neighbours_of(cell, [&](Cell near) -> bool { return at(near)[kind.order]; });
    if (neighbours == kSurrounded) {
      // An opaque tile hides what lies below it. Dropping that keeps stacks that look the same
      // from being counted as different.
      if (is_opaque(kind.variants.front())) stack.clear();
      stack.push_back(plain ? &kind.variants.front() : &variant_at(kind, cell));
    } else if (const Tile* edge = edges.tile(kind, neighbours)) {
      stack.push_back(edge);
    }
  }
  return stack;
}

struct PropStacks {
  Stacks bodies;
  /// What the party can be behind.
  Stacks tops;
  /// The same, of the props that are not left to a cover map.
  Stacks own_tops;
};

PropStacks stack_props(const Canvas& canvas, std::size_t covered) {
  std::vector<const Placed*> order;
  for (const Placed& placed : canvas.props) order.push_back(&placed);
  // Greatest depth first, so that nearer props are stacked on top. The sort must be stable: props
  // of equal depth keep their order in the list, which fence relies on to bring its posts to the
  // front.
  std::ranges::stable_sort(order, std::greater(), &Placed::depth);
  PropStacks stacks;
  for (const Placed* placed : order) {
    // The index in `canvas.props`, found from the address, as `order` has been sorted. The first
    // `covered` props are those left to a cover map.
    const bool is_covered = static_cast<std::size_t>(placed - canvas.props.data()) < covered;
    Stacks& tops = is_covered ? stacks.tops : stacks.own_tops;
    // Pictures are cut off at the map's border. Rows from cover_from upwards go to the tops, the
    // ones below to the bodies.
    for (const Cell cell : placed->picture.within(canvas.box)) {
      const Tile* piece = placed->prop->piece(placed->picture, cell);
      if (piece != nullptr)
        (cell.y < placed->cover_from ? stacks.bodies : tops)[cell].push_back(piece);
    }
  }
  return stacks;
}

Layer flatten(const char* name, const Stacks& stacks, const Box& box, Tileset& tileset) {
  Layer layer{name, Grid<int>(box)};
  for (const auto& [cell, stack] : stacks) layer.tiles.set(cell, tileset.add(stack));
  return layer;
}

void merge_common(Stacks& ground, Stacks& bodies) {
  std::map<std::pair<Stack, Stack>, int> pairs;
  std::map<Stack, int> uses;
  // Counted in full before anything is merged, because merging changes the ground stacks that
  // serve as keys.
  for (const auto& [cell, body] : bodies) ++pairs[{ground[cell], body}], ++uses[body];
  std::erase_if(bodies, [&](const auto& entry) {
    const auto& [cell, body] = entry;
    const int together = pairs[{ground[cell], body}];
    // A body that is always on the same ground is merged however rare it is, since it needs one
    // tile either way. One used 5 times, 3 of them on one ground and 2 on another, stays apart.
    if (together < kCommon && together < uses[body]) return false;
    ground[cell].insert(ground[cell].end(), body.begin(), body.end());
    return true;
  });
}

template <typename Mark>
Layer hidden_layer(const char* name, const Canvas& canvas, Mark mark) {
  Layer layer{name, Grid<int>(canvas.box), true};
  for (const Cell cell : canvas.box) layer.tiles.set(cell, mark(cell));
  return layer;
}

bool is_empty(const Layer& layer) {
  return layer.tiles.box().all_of([&](Cell cell) { return layer.tiles[cell] == 0; });
}

std::string tileset_element(int first_id, std::string_view file, int columns, int rows) {
  return fmt::format(
      R"( <tileset firstgid="{0}" name="{1}" tilewidth="{2}" tileheight="{2}" tilecount="{3}" )"
      "columns=\"{4}\">\n  <image source=\"{1}\" width=\"{5}\" height=\"{6}\"/>\n </tileset>\n",
      first_id, file, kTilePixels, columns * rows, columns, columns * kTilePixels,
      rows * kTilePixels);
}

std::string layer_element(const Layer& layer, int id) {
  const Box& box = layer.tiles.box();
  std::string text = fmt::format(
      " <layer id=\"{}\" name=\"{}\" width=\"{}\" height=\"{}\"{}>\n  <data encoding=\"csv\">", id,
      layer.name, box.width(), box.height(), layer.hidden ? " visible=\"0\"" : "");
  // Rows are written from the top of the map down, while y grows upwards.
  for (int y = box.high.y; y >= box.low.y; --y) {
    text += '\n';
    for (int x = box.low.x; x <= box.high.x; ++x) {
      const int number = layer.tiles[{x, y}];
      // Hidden layers already hold final ids. In the others 0 stays 0, and number 1 becomes 1071.
      text += std::to_string(layer.hidden || number == 0 ? number : kFirstPicture + number - 1);
      text += ',';
    }
  }
  // Takes off the comma after the last tile.
  text.pop_back();
  return text + "\n</data>\n </layer>\n";
}

}  // namespace

std::vector<Layer> map_layers(const Canvas& canvas, std::size_t covered, TerrainEdges& edges,
                              Tileset& tileset) {
  PropStacks props = stack_props(canvas, covered);
  const Grid<TerrainSet> terrain = with_courses(canvas);
  Stacks ground;
  for (const Cell cell : canvas.box) {
    // The props have to be stacked before this, as a cell with a body gets the plain ground.
    ground[cell] = ground_at(cell, props.bodies.contains(cell), terrain, *canvas.art, edges);
  }
  merge_common(ground, props.bodies);

  std::vector<Layer> layers{
      flatten("ground", ground, canvas.box, tileset),
      flatten("things", props.bodies, canvas.box, tileset),
      flatten("tops", props.own_tops, canvas.box, tileset),
      hidden_layer("topography", canvas, [&](Cell c) { return canvas.surface(c).topography; })};
  // Done before "meta" is added, so that layer stays even if every tile is walkable, and the list
  // is never empty.
  std::erase_if(layers, is_empty);
  layers.push_back(
      hidden_layer("meta", canvas, [&](Cell c) { return canvas.walkable(c) ? 0 : kSolidMark; }));
  return layers;
}

std::vector<Layer> cover_layers(const Canvas& canvas, const Veil& veil, TerrainEdges& edges,
                                Tileset& tileset) {
  // Counting all props as covered puts every top into `tops`. map_layers leaves out the tops of
  // the props it is told are covered, so the two do not draw them twice.
  const Stacks tops = stack_props(canvas, canvas.props.size()).tops;
  std::vector<Layer> layers{flatten("cover", tops, canvas.box, tileset)};
  if (veil.terrain == nullptr) return layers;
  Stacks shades;
  for (const Cell cell : canvas.box) {
    const Neighbours neighbours =
        neighbours_of(cell, [&](Cell near) { return veil.area[canvas.box.nearest_to(near)]; });
    // Cells for which there is no tile are left without a shade.
    if (const Tile* shade = edges.tile(*veil.terrain, neighbours)) shades[cell] = {shade};
  }
  layers.push_back(flatten("veil", shades, canvas.box, tileset));
  return layers;
}

std::string tmx_text(const std::vector<Layer>& layers, const Tileset& tileset,
                     const std::string& tileset_name) {
  // The size is taken from the first layer, so there must be at least one.
  const Box& box = layers.front().tiles.box();
  std::string text = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      R"(<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{0}" )"
      "height=\"{1}\" tilewidth=\"{2}\" tileheight=\"{2}\" infinite=\"0\" nextlayerid=\"{3}\">\n",
      box.width(), box.height(), kTilePixels, layers.size() + 1);
  text += tileset_element(kFirstMark, kMarksFile, kMarkCount, 1);
  // Each sheet's ids begin a full sheet after the last, however few rows are in use, which matches
  // the plain count in layer_element.
  for (int sheet = 0; sheet < tileset.sheets(); ++sheet) {
    text +=
        tileset_element(kFirstPicture + sheet * Tileset::kSheetTiles,
                        Tileset::file(tileset_name, sheet), Tileset::kColumns, tileset.rows(sheet));
  }
  int id = 0;
  for (const Layer& layer : layers) text += layer_element(layer, ++id);
  return text + "</map>\n";
}

std::string marks_png() {
  constexpr int kWidth = kMarkCount * kTilePixels;
  constexpr Pixel kSolid = 0x80800000;
  constexpr Pixel kFirstGround = 0x80008000;
  constexpr Pixel kNextGround = 0x0000000c;
  std::vector<Pixel> pixels;
  for (int i = 0; i < kWidth * kTilePixels; ++i) {
    // The pixels run along whole rows of the image, so the column decides which mark a pixel
    // belongs to.
    const int mark = i % kWidth / kTilePixels;
    // The last mark adds 10 times 12, which is 120 and stays within the lowest byte, so the other
    // channels do not change.
    const Pixel ground = kFirstGround + kNextGround * static_cast<Pixel>(mark);
    pixels.push_back(kFirstMark + mark == kSolidMark ? kSolid : ground);
  }
  return encode_png(pixels, kWidth);
}

}  // namespace bake::maps
