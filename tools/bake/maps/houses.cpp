/*
 * Plans houses as rectangles of wall and roof rows, tests them against the canvas and puts them
 * together from props. house_the_doors starts from exits with an interior and looks for the
 * largest house around each, while build_cottages tries shuffled plots, nearest to the roads
 * first. Both end in build_house, which shades the house's rows and marks its exit as finished. A
 * house built by a direct call therefore has to come before house_the_doors, which then passes
 * over its door.
 */
#include "bake/maps/houses.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "bake/maps/exits.h"

namespace bake::maps {
namespace {

// Rows of a house of one storey, counted from its doorstep.
constexpr int kEavesRow = 2;
constexpr int kSolidRows = 4;
// The wall takes up only the solid rows. The two above them are shaded by the roof, and fits asks
// no more of them than that nobody has to be seen there.
constexpr int kAllRows = 6;
constexpr int kStoreyRows = 2;

/// What the interiors that towns share look like from outside.
struct Trade {
  int interior;
  const char* sign;
  bool two_storeys;
};
constexpr int kChurch = 51;
constexpr Trade kTrades[] = {{40, "sign_bar", true},   {52, "sign_guild", true},
                             {53, "sign_arms", false}, {54, "sign_tools", false},
                             {55, "sign_inn", true},   {57, "sign_bar", false}};

// Null for an interior that is not in the table, as well as for no exit. The church is not in it,
// so it gets no trade sign.
const Trade* trade_of(const Exit* exit) {
  if (exit == nullptr) return nullptr;
  const auto* found = std::ranges::find(kTrades, exit->interior, &Trade::interior);
  return found == std::end(kTrades) ? nullptr : found;
}

int extra_rows(const House& house) { return house.two_storeys ? kStoreyRows : 0; }

// The upper storey is added to whatever number of rows is asked for: a house 5 wide with 4 rows
// gives a box of 5 by 4, or of 5 by 6 with two storeys.
Box rows_of(const House& house, int rows) {
  return {house.at, house.at + Cell{house.width - 1, rows + extra_rows(house) - 1}};
}

// Only exits whose mouth has its low corner in the bottom row of the house count, and the first
// one found is the door.
const Exit* door_of(const Canvas& canvas, const House& house) {
  const Box front{house.at, house.at + Cell{house.width - 1, 0}};
  for (const Exit& exit : canvas.site->exits) {
    if (front.contains(exit.mouth.low)) return &exit;
  }
  return nullptr;
}

bool fits(const Canvas& canvas, const House& house, const Box& door) {
  const Box solid = rows_of(house, kSolidRows);
  return rows_of(house, kAllRows).all_of([&](Cell cell) {
    // Someone who stands before the wall reaches up into its row.
    const bool is_head =
        cell.y == house.at.y && canvas.people[cell] && canvas.people[cell + kSouth];
    // The door's own tiles are exempt from the tests below. A cottage passes a default Box, which
    // is the single cell (0, 0), and map_box starts at row 1.
    if (door.contains(cell) || is_head) return true;
    if (!solid.contains(cell)) return !canvas.watched[cell];
    return canvas.vacant(cell) && !canvas.impassable(cell);
  });
}

/// Columns of the front wall, counted from its left end.
struct Span {
  int first = 0;
  int count = 0;

  [[nodiscard]] bool holds(int column) const { return column >= first && column < first + count; }
};

void add_windows(Canvas& canvas, const House& house, const Prop& window, Span door) {
  for (int column = 0; column < house.width; ++column) {
    // Counts from 1 beside the door on either side. In a house 7 wide with its door in column 3,
    // the lower windows are in columns 2 and 4, and an upper storey has them in 1, 2, 4 and 5.
    const int from_door =
        column < door.first ? door.first - column : column - door.first - door.count + 1;
    const bool at_corner = column == 0 || column == house.width - 1;
    // A corner gets a window only when it is right beside the door, so a narrow house is not left
    // without any.
    if (at_corner && from_door > 1) continue;
    if (!door.holds(column) && from_door % 2 == 1)
      canvas.attach(window, house.at + Cell{column, 0});
    if (house.two_storeys && !at_corner && !door.holds(column)) {
      canvas.attach(window, house.at + Cell{column, kStoreyRows});
    }
  }
}

void add_roof(Canvas& canvas, const House& house, const std::string& roof, Span door,
              const HouseStyle& style, const Dice& dice) {
  const TileArt& art = *canvas.art;
  const Cell eaves = house.at + Cell{0, kEavesRow + extra_rows(house)};
  canvas.attach(art.prop("roof_" + roof), eaves, {house.width, 0});
  const Exit* exit = door_of(canvas, house);
  if (exit != nullptr && exit->interior == kChurch) {
    // A church is done here: it has no chimney, perch or gable.
    return canvas.attach(art.prop("steeple"), eaves + Cell{door.first - 1, 0});
  }
  // A door right of the middle sends the chimney to the left; otherwise chance decides. The perch
  // below takes the opposite end of the ridge.
  const bool chimney_left = door.first > house.width / 2 || dice.roll(house.at, 2) == 0;
  canvas.attach(art.prop("chimney"), eaves + Cell{chimney_left ? 1 : house.width - 2, 2});
  if (!style.perches.empty() && dice.fork(2).roll(house.at, 3) > 0) {
    const Cell ridge = eaves + Cell{chimney_left ? house.width - 2 : 1, 3};
    canvas.attach(*dice.fork(3).pick(house.at, style.perches), ridge);
  }
  // An open door has a gable over it in any case, a shut one about every other time.
  if (exit != nullptr || dice.fork(1).roll(house.at, 2) == 0) {
    const char* size = door.count == 1 ? "gable_" : "wide_gable_";
    canvas.attach(art.prop(size + roof), eaves + Cell{door.first - 1, 0});
  }
}

std::optional<House> largest_around(const Canvas& canvas, const Exit& exit) {
  const Trade* trade = trade_of(&exit);
  const Box& door = exit.mouth;
  // Columns to the left and right of the door, widest first. A door one tile wide is tried with
  // houses 5, 4, 4 and 3 wide. Two storeys are tried before one at each width, so a wide low house
  // still wins over a narrow tall one.
  constexpr std::pair<int, int> kWings[] = {{2, 2}, {1, 2}, {2, 1}, {1, 1}};
  for (const auto& [left, right] : kWings) {
    for (const bool two_storeys : {trade != nullptr && trade->two_storeys, false}) {
      const House house{door.low - Cell{left, 0}, left + door.width() + right, two_storeys};
      if (fits(canvas, house, door)) return house;
    }
  }
  return std::nullopt;
}

Span shut_door(const House& house, const Dice& dice) {
  // Depends on nothing but the house and the dice, so build_cottages can ask again with the same
  // two and find the column that build_house used. A width of 4 gives column 1 or 2, a width of 5
  // always 2.
  return {(house.width - dice.fork(2).roll(house.at, 2)) / 2, 1};
}

Box yard_of(const House& house) {
  const Box plot = rows_of(house, kSolidRows);
  // One column on either side and two rows in front, but nothing behind.
  return {plot.low - Cell{1, 2}, plot.high + kEast};
}

/// A cottage is in nobody's way, and its roof hides no road.
bool suits(const Canvas& canvas, const House& house, const Region& area) {
  const auto is_spare = [&](Cell c) {
    return canvas.surface(c).is_meadow && !canvas.kept[c] && !canvas.built[c];
  };
  return rows_of(house, kSolidRows).all_of([&](Cell c) { return area[c] && !canvas.barred[c]; }) &&
         rows_of(house, kAllRows).all_of(is_spare) && fits(canvas, house, {}) &&
         yard_of(house).all_of([&](Cell c) { return !canvas.built[c] && !canvas.shaded[c]; });
}

void lay_doorsteps(Canvas& canvas, Cell first, const Region& roads) {
  constexpr int kMost = 3;
  // At most 3 stones going south, ending before the road. Tiles that cannot be walked on are
  // passed over without a stone.
  for (Cell cell = first; first.y - cell.y < kMost && !roads[cell]; cell = cell + kSouth) {
    if (canvas.walkable(cell)) canvas.put(canvas.art->prop("stepping_stones"), cell);
  }
}

}  // namespace

void build_house(Canvas& canvas, const House& house, const HouseStyle& style, const Dice& dice) {
  const TileArt& art = *canvas.art;
  const std::string wall = house.wall.empty() ? dice.pick(house.at, style.walls) : house.wall;
  const std::string roof =
      house.roof.empty() ? dice.fork(1).pick(house.at, style.roofs) : house.roof;
  // Decides between an open door and a shut one, and with it the windows, the sign and the gable.
  const Exit* exit = door_of(canvas, house);
  const Span door = exit != nullptr ? Span{exit->mouth.low.x - house.at.x, exit->mouth.width()}
                                    : shut_door(house, dice);
  const Cell doorstep = house.at + Cell{door.first, 0};

  canvas.put(art.prop("wall_" + wall), house.at, {house.width, kSolidRows + extra_rows(house)});
  if (house.two_storeys)
    canvas.attach(art.prop("beam"), house.at + Cell{0, kEavesRow}, {house.width, 0});
  // Ivy needs at least two columns of wall to the left of the door.
  if (door.first > 1 && dice.fork(4).roll(house.at, 3) == 0)
    canvas.attach(art.prop("ivy"), house.at);
  const bool is_church = exit != nullptr && exit->interior == kChurch;
  add_windows(canvas, house, art.prop(is_church ? "window_church" : "window_" + wall), door);
  canvas.attach(art.prop(exit == nullptr   ? "door_shut"
                         : door.count == 1 ? "door"
                                           : "wide_door"),
                doorstep);
  add_roof(canvas, house, roof, door, style, dice.fork(3));
  if (const Trade* trade = trade_of(exit)) {
    const std::string sign = std::string(door.count == 1 ? "" : "wide_") + trade->sign;
    // The sign of a single door begins one column to its left, that of a door two wide at its left
    // tile.
    canvas.attach(art.prop(sign), doorstep + Cell{door.count - 2, kEavesRow});
  }
  // Covers the roof rows too, which keeps try_put, plant_beds and the yards of later cottages off
  // them.
  canvas.shaded.set(rows_of(house, kAllRows), true);
  // Without a prop this only notes the exit as finished, so that neither house_the_doors nor
  // finish_exits takes it up again.
  if (exit != nullptr) mark_exit(canvas, *exit, nullptr);
  for (const Cell cell : rows_of(house, kSolidRows)) canvas.open(cell);
}

void house_the_doors(Canvas& canvas, const HouseStyle& style, const Dice& dice) {
  for (const Exit& exit : canvas.site->exits) {
    if (exit.interior == 0 || is_finished(canvas, exit)) continue;
    const std::optional<House> house = largest_around(canvas, exit);
    if (!house) {
      throw std::runtime_error(fmt::format("no house fits round {}", describe(exit.mouth.low)));
    }
    build_house(canvas, *house, style, dice);
  }
}

void build_cottages(Canvas& canvas, int count, const Region& area, const Terrain& road,
                    const HouseStyle& style, const Dice& dice) {
  const std::vector<Cell> plots = dice.shuffled(members(area));
  const Region roads = region_where(canvas.box, [&](Cell cell) { return canvas.has(cell, road); });
  constexpr int kFarthestFromRoad = 11;
  // Every plot is tried at one distance before the next is allowed: 1, 3, 5 and so on up to 11.
  // That way the houses gather along the roads.
  for (int reach = 1; reach <= kFarthestFromRoad; reach += 2) {
    const Region near_road = grown(roads, reach);
    for (const Cell at : plots) {
      // Drawn from the plot's cell, so a plot proposes the same house on each pass: 4 to 6 wide,
      // and one in five with two storeys.
      const House house{at, 4 + dice.roll(at, 3), dice.fork(1).roll(at, 5) == 0};
      if (count == 0) return;
      // Measured from the tile in front of the middle of the house.
      if (!near_road[at + Cell{house.width / 2, -1}] || !suits(canvas, house, area)) continue;
      build_house(canvas, house, style, dice);
      for (const Cell cell : yard_of(house)) canvas.open(cell);
      lay_doorsteps(canvas, house.at + Cell{shut_door(house, dice).first, -1}, roads);
      --count;
    }
  }
}

}  // namespace bake::maps
