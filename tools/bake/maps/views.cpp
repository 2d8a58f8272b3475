/*
 * Draws finished maps through cairo: the plain layers, a framed area map with pins at the exits,
 * and a plan that marks what the site demands. Both maps start from draw_layers, which shrinks the
 * tiles and stamps their pixels straight into a surface, and then add their own marks with a pen.
 * Cells count upwards and pixels downwards, so rows are measured from the box's high.y throughout.
 */
#include "bake/maps/views.h"

#include <map>
#include <numbers>

namespace bake::maps {
namespace {

using pictures::Surface;

/// The tile at `scale` by `scale` pixels, each the mean of those it stands for.
std::vector<Pixel> shrunk(const Tile& tile, std::size_t scale) {
  // `scale` must divide kTilePixels; with a remainder, the last pixels of a row would be added to
  // the wrong block.
  const std::size_t block = kTilePixels / scale;
  std::vector<Pixel> pixels(scale * scale);
  for (const unsigned shift : {0U, 8U, 16U, 24U}) {
    std::vector<std::size_t> sums(pixels.size());
    for (std::size_t i = 0; i < tile.size(); ++i) {
      sums[i / kTilePixels / block * scale + i % kTilePixels / block] += (tile[i] >> shift) & 0xffU;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      // The colours are premultiplied, so transparent pixels add no tint to the mean. All four
      // channels round down alike, which keeps a colour from exceeding its alpha.
      pixels[i] |= static_cast<Pixel>(sums[i] / (block * block)) << shift;
    }
  }
  return pixels;
}

/// Draws a tile's pixels on the place of `cell` in a picture of `box`.
void stamp(const Surface& surface, const Box& box, Cell cell, std::span<const Pixel> tile,
           int scale) {
  auto* pixels = reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface.get()));
  const int width = box.width() * scale;
  // The surface must be exactly the box at this scale, with no padding between rows. In a box 10
  // wide at scale 4, a cell one row down and two columns in starts at (1 * 40 + 2) * 4 = 168,
  // which is four pixel rows and 8 pixels.
  Pixel* corner = pixels + ((box.high.y - cell.y) * width + cell.x - box.low.x) * scale;
  for (int i = 0; i < scale * scale; ++i) {
    Pixel& pixel = corner[i / scale * width + i % scale];
    pixel = over(tile[static_cast<std::size_t>(i)], pixel);
  }
  // Cairo has to be told of pixels written behind its back before it draws with the surface again.
  cairo_surface_mark_dirty(surface.get());
}

Surface draw_prop(const Prop& prop) {
  // The box may begin left of 0 when the prop has a foot_left; stamp measures from the box's
  // corner, so this does no harm.
  const Box box = prop.picture_at({});
  Surface surface = pictures::blank_surface(box.width() * kTilePixels, box.height() * kTilePixels);
  for (const Cell cell : box) {
    if (const Tile* tile = prop.piece(box, cell)) stamp(surface, box, cell, *tile, kTilePixels);
  }
  return surface;
}

void paste(cairo_t* pen, const Surface& picture, double x, double y) {
  cairo_set_source_surface(pen, picture.get(), x, y);
  cairo_paint(pen);
}

/// A square of tiles that shows all of the floor with some of the land around it.
Box square_around_floor(const Canvas& canvas) {
  constexpr int kMargin = 6;
  const std::vector<Cell> floor = members(canvas.floor);
  // The floor must have at least one cell.
  Box extent{floor.front(), floor.front()};
  for (const Cell cell : floor) extent = extent.including(cell);
  const int side = std::max(extent.width(), extent.height()) + 2 * kMargin;
  const auto start = [side](int centre, int low, int high) {
    // A canvas too small for the square is centred in it: for 0 to 9 and a side of 20 the start is
    // -5, with 5 tiles over at both ends. Otherwise the square is pushed inside: for 0 to 49 and a
    // centre of 3, the start moves from -7 to 0.
    return high - low < side ? (low + high - side) / 2
                             : std::clamp(centre - side / 2, low, high - side + 1);
  };
  const Cell low{start(extent.centre().x, canvas.box.low.x, canvas.box.high.x),
                 start(extent.centre().y, canvas.box.low.y, canvas.box.high.y)};
  return {low, low + Cell{side - 1, side - 1}};
}

constexpr int kPlanScale = 24;

void dot(cairo_t* pen, const Box& box, Cell cell, double radius, Pixel rgb) {
  const auto level = [rgb](unsigned shift) { return ((rgb >> shift) & 0xffU) / double{kOpaque}; };
  cairo_set_source_rgb(pen, level(16), level(8), level(0));
  // The halves move the dot to the middle of the tile. cell.x is not measured from box.low.x, so
  // the box must begin at column 0.
  cairo_arc(pen, (cell.x + 0.5) * kPlanScale, (box.high.y - cell.y + 0.5) * kPlanScale, radius, 0,
            2 * std::numbers::pi);
  cairo_fill(pen);
}

void number_tiles(cairo_t* pen, const Box& box) {
  constexpr int kEvery = 5;
  cairo_set_font_size(pen, 12);
  for (const Cell cell : box) {
    if (cell.x % kEvery != 0 || cell.y % kEvery != 0) continue;
    cairo_move_to(pen, cell.x * kPlanScale - 4, (box.high.y - cell.y + 0.7) * kPlanScale);
    cairo_text_path(pen, (std::to_string(cell.x) + "," + std::to_string(cell.y)).c_str());
    cairo_set_source_rgb(pen, 0, 0, 0);
    // The black outline keeps the path, so that the white fill can use it on top; the number then
    // reads on light and dark ground.
    cairo_stroke_preserve(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_fill(pen);
  }
}

}  // namespace

Surface draw_layers(std::span<const Layer> layers, const Tileset& tileset, int scale) {
  // There must be at least one layer, and the box of the first serves for all of them.
  const Box& box = layers.front().tiles.box();
  Surface surface = pictures::blank_surface(box.width() * scale, box.height() * scale);
  std::map<int, std::vector<Pixel>> small;
  for (const Layer& layer : layers) {
    for (const Cell cell : box) {
      const int number = layer.tiles[cell];
      if (layer.hidden || number == 0) continue;
      // Each tile is shrunk once per call, however often it occurs; an empty entry means that it
      // has not been done yet.
      std::vector<Pixel>& pixels = small[number];
      if (pixels.empty()) pixels = shrunk(tileset.tile(number), static_cast<std::size_t>(scale));
      stamp(surface, box, cell, pixels, scale);
    }
  }
  return surface;
}

Surface draw_area_map(std::span<const Layer> layers, const Tileset& tileset, const Canvas& canvas) {
  constexpr int kScale = 4;
  constexpr double kFrameWidth = 10;
  const Surface frame = draw_prop(canvas.art->prop("area_frame"));
  const Surface pin = draw_prop(canvas.art->prop("area_pin"));
  const Surface land = draw_layers(layers, tileset, kScale);
  const int side = cairo_image_surface_get_width(frame.get());
  const double inside = side - 2 * kFrameWidth;
  const Box shown = square_around_floor(canvas);
  // Pixels of the picture per map tile: 200 pixels for 25 tiles give 8, so land drawn at 4 is
  // enlarged twice.
  const double zoom = inside / shown.width();

  Surface picture = pictures::blank_surface(side, side);
  const pictures::Pen owner = pictures::pen_on(picture);
  cairo_t* pen = owner.get();
  cairo_save(pen);
  // The rectangle is laid down before the scaling, so it keeps its size in picture pixels while
  // the land set afterwards is scaled.
  cairo_rectangle(pen, kFrameWidth, kFrameWidth, inside, inside);
  cairo_translate(pen, kFrameWidth, kFrameWidth);
  cairo_scale(pen, zoom / kScale, zoom / kScale);
  cairo_set_source_surface(pen, land.get(), -shown.low.x * kScale,
                           (shown.high.y - canvas.box.high.y) * kScale);
  // Where the square reaches beyond the canvas, the land is mirrored instead of leaving a gap.
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_REFLECT);
  cairo_fill(pen);
  cairo_restore(pen);
  paste(pen, frame, 0, 0);
  for (const Exit& exit : canvas.site->exits) {
    const Cell at = exit.mouth.centre();
    // Half a tile is taken off because paste wants the top left corner, which centres a pin of one
    // tile on the middle of the exit's mouth.
    paste(pen, pin, kFrameWidth + (at.x - shown.low.x + 0.5) * zoom - kTilePixels / 2.0,
          kFrameWidth + (shown.high.y - at.y + 0.5) * zoom - kTilePixels / 2.0);
  }
  return picture;
}

Surface draw_plan(std::span<const Layer> layers, const Tileset& tileset, const Canvas& canvas) {
  Surface plan = draw_layers(layers, tileset, kPlanScale);
  const pictures::Pen pen = pictures::pen_on(plan);
  const auto mark = [&](const auto& cells, double radius, Pixel rgb) {
    for (const Cell cell : cells) dot(pen.get(), canvas.box, cell, radius, rgb);
  };
  const auto is_solid = [&](Cell cell) { return !canvas.walkable(cell); };
  const Site& site = *canvas.site;
  // Later marks cover earlier ones, so those that can share a tile differ in radius: a green start
  // of 6 leaves a rim of a magenta trigger of 10, and a yellow target of 4 leaves a rim of a blue
  // person of 8.
  mark(members(region_where(canvas.inner, is_solid)), 1.5, 0x800020);
  mark(site.stage, 3, 0xffffff);
  mark(site.people, 8, 0x2040e0);
  mark(site.fixtures, 8, 0x603000);
  for (const Exit& exit : site.exits) mark(exit.mouth, 9, 0xff0000);
  mark(site.triggers, 10, 0xff00ff);
  mark(site.starts, 6, 0x00ff00);
  for (const Target& target : site.targets) mark(std::array{target.at}, 4, 0xffff00);
  number_tiles(pen.get(), canvas.box);
  return plan;
}

std::string encode_png(const Surface& picture) {
  // Finishes cairo's pending drawing, without which the pixels read below could be out of date.
  cairo_surface_flush(picture.get());
  const auto* pixels = reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(picture.get()));
  const int width = cairo_image_surface_get_width(picture.get());
  return encode_png({pixels, pixels + width * cairo_image_surface_get_height(picture.get())},
                    width);
}

}  // namespace bake::maps
