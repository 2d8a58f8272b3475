/*
 * Turns the words after a step's colon into the set of tiles that the step applies to. With a
 * colon, AreaReader::read() takes the words from left to right and keeps a running area, which
 * shapes widen, "grow" and "smooth" reshape and other terms cut down. Terms nest, because term()
 * calls itself for prefixes such as "not". The words are used up as they are read, so the order of
 * the reads is the grammar itself. The canvas is only read, and the result shows it as it stands
 * at the time of the call.
 */
#include "bake/maps/area.h"

#include <optional>

namespace bake::maps {
namespace {

class AreaReader {
 public:
  AreaReader(Words& words, const Canvas& canvas, const Dice& dice)
      : words_(words), canvas_(canvas), dice_(dice) {}

  Region read() {
    std::optional<Region> area;
    const auto so_far = [&] { return area ? *area : Region(canvas_.box, true); };
    while (!words_.done()) {
      if (const auto added = shape()) {
        // While nothing has come before it, a shape replaces the whole map; after that it adds.
        // Terms act in the order written: a tile named by "at" after "floor" is in the area even
        // if it is no floor.
        area = area ? where([&](Cell c) { return (*area)[c] || (*added)[c]; }) : *added;
      } else if (words_.accept("grow")) {
        area = grown(so_far(), words_.number());
      } else if (words_.accept("smooth")) {
        area = smoothed(so_far());
      } else {
        const Region filter = term();
        // so_far() copies the area, so it is called once here and not again for each tile.
        area = where([&, before = so_far()](Cell c) { return before[c] && filter[c]; });
      }
    }
    return so_far();
  }

 private:
  template <typename Test>
  Region where(Test test) const {
    return region_where(canvas_.box, test);
  }

  // Returns nothing when the next word begins no shape, and the caller then tries that word as
  // something else.
  std::optional<Region> shape() {
    Region region(canvas_.box);
    if (words_.accept("at")) {
      for (const Cell cell : words_.cells()) region.set(cell, true);
    } else if (words_.accept("rect")) {
      do {
        // Read into a variable first, because C++ leaves open which argument of a call is
        // evaluated first.
        const Cell corner = words_.cell();
        region.set(Box::between(corner, words_.cell()), true);
      } while (words_.cell_follows());
    } else if (words_.accept("blob")) {
      do {
        const Cell centre = words_.cell();
        add_blob(region, centre, words_.cell(), dice_at(centre));
      } while (words_.cell_follows());
    } else if (words_.accept("coast")) {
      const std::vector<Cell> corners = words_.cells();
      add_coast(region, corners, dice_at(corners.front()));
    } else if (words_.accept("line")) {
      stroke(region, false);
    } else if (words_.accept("stream")) {
      stroke(region, true);
    } else {
      return std::nullopt;
    }
    return region;
  }

  /// A shape written the same way in two steps covers the same tiles in both.
  static Dice dice_at(Cell cell) { return Dice("shape").fork(cell.x).fork(cell.y); }

  void stroke(Region& region, bool winding) {
    const int width = words_.number();
    const std::vector<Cell> points = words_.cells();
    if (winding) {
      for (const Cell cell : meander(points, dice_at(points.front()))) dab(region, cell, width);
      return;
    }
    // A single point makes no segment, so a straight line of one point covers nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
      for (const Cell cell : trace(points[i - 1], points[i])) dab(region, cell, width);
    }
  }

  // A prefix applies to the one term after it, and prefixes stack: "not near 2 wet" grows the wet
  // tiles by 2 and then takes all the others.
  Region term() {
    if (auto region = shape()) return *region;
    if (words_.accept("in")) return term();
    if (words_.accept("not")) return where([other = term()](Cell c) { return !other[c]; });
    if (words_.accept("below"))
      return where([other = term()](Cell c) { return other[c + kNorth]; });
    if (words_.accept("near")) {
      const int reach = words_.number();
      return grown(term(), reach);
    }
    if (words_.accept("noise")) {
      const int scale = words_.number();
      const int level = words_.number();
      return where([&](Cell c) { return dice_.field(c, scale) < level; });
    }
    // Also finds a terrain that lies hidden under another, whereas the bare name in named() asks
    // for the one on top.
    if (words_.accept("has")) {
      const Terrain& kind = canvas_.art->terrain(words_.word());
      return where([&](Cell c) { return canvas_.has(c, kind); });
    }
    return named(words_.word());
  }

  bool is(Footing footing, Cell cell) const { return canvas_.surface(cell).footing == footing; }

  bool is_corner(Cell cell) const {
    // The floor must end on at least one side both north-south and east-west. The middle of a
    // straight passage one tile wide is therefore no corner, but its dead end is.
    const auto ends = [&](Cell step) {
      return !canvas_.floor[cell + step] || !canvas_.floor[cell - step];
    };
    return canvas_.floor[cell] && ends(kNorth) && ends(kEast);
  }

  /// On the lowest two rows of a wall, and clear of its ends.
  bool is_face(Cell cell) const {
    const auto is_wall = [&](Cell c) { return is(Footing::kWall, canvas_.box.nearest_to(c)); };
    // For a wall on rows 10 to 14, rows 10 and 11 both get row 10 as their foot. Row 12 gets row
    // 11, which still has wall below it, and is refused.
    const Cell foot = is_wall(cell + kSouth) ? cell + kSouth : cell;
    return !is_wall(foot + kSouth) && Box{foot + kWest, foot + Cell{1, 2}}.all_of(is_wall);
  }

  Region named(const std::string& name) const {
    if (name == "floor") return canvas_.floor;
    if (name == "lit") return canvas_.lit;
    if (name == "house") return canvas_.houses;
    if (name == "kept") return canvas_.kept;
    if (name == "built") return canvas_.built;
    if (name == "watched") return canvas_.watched;
    if (name == "barred") return canvas_.barred;
    if (name == "inner") return where([&](Cell c) { return canvas_.is_well_inside(c); });
    if (name == "walkable") return where([&](Cell c) { return canvas_.walkable(c); });
    if (name == "dry") return where([&](Cell c) { return is(Footing::kGround, c); });
    if (name == "wet") return where([&](Cell c) { return is(Footing::kWater, c); });
    if (name == "corner") return where([&](Cell c) { return is_corner(c); });
    if (name == "meadow") return where([&](Cell c) { return canvas_.surface(c).is_meadow; });
    if (name == "face") return where([&](Cell c) { return is_face(c); });
    // The words above win over a terrain of the same name, which can then be reached only through
    // "has".
    const Terrain& kind = canvas_.art->terrain(name);
    return where([&](Cell c) { return &canvas_.surface(c) == &kind; });
  }

  Words& words_;
  const Canvas& canvas_;
  const Dice& dice_;
};

}  // namespace

Region read_area(Words& words, const Canvas& canvas, const Dice& dice) {
  if (!words.accept(":")) return Region(canvas.box, true);
  return AreaReader(words, canvas, dice).read();
}

}  // namespace bake::maps
