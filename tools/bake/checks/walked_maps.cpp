/*
 * Reads the baked tile maps back from the assets folder and works out where the party can walk on
 * them. load fills the maps, keyed by occasion name, and then the gates, which may only name a
 * loaded map. For one occasion, free_tiles cuts people and exits out of the open region, and
 * walk_from floods what is left. can_take and can_use then test the flooded region against an exit
 * or somebody to talk to.
 */
#include "bake/checks/walked_maps.h"

#include "base/table.h"
#include "base/text.h"
#include "engine/tmx.h"

namespace bake {
namespace {

using maps::Cell;
using maps::Region;

constexpr engine::TileId kRiver = 1066;
constexpr engine::TileId kSea = 1070;

engine::TileMapData load_file(const Folders& folders, const std::string& file) {
  const auto data = engine::load_tmx(folders.assets / "maps" / file);
  if (!data) throw base::DataError(data.error().message);
  // Each tileset's picture is looked for on disk, so a missing one stops the load with the map's
  // file named.
  for (const engine::Tileset& tileset : data->tilesets) {
    if (!std::filesystem::exists(tileset.picture_path)) {
      throw base::DataError(file + ": there is no " + tileset.picture_path);
    }
  }
  return *data;
}

WalkedMap read_map(const engine::TileMapData& data) {
  const maps::Box box = maps::map_box(data.columns, data.rows);
  const auto tile = [&](const char* layer, Cell cell) {
    const tarnwick::MapPoint point = maps::point_of(cell);
    return data.tile(layer,
                     data.position_at({static_cast<float>(point.x), static_cast<float>(point.y)}));
  };
  const auto is_water = [&](Cell cell) {
    return tile("topography", cell) == kRiver || tile("topography", cell) == kSea;
  };
  maps::Grid<int> ground(box);
  for (const Cell cell : box) ground.set(cell, static_cast<int>(tile("topography", cell)));
  return {region_where(box, [&](Cell cell) { return tile("meta", cell) == 0; }),
          region_where(box, is_water), ground};
}

Gate read_gate(const base::Row& row) {
  Gate gate{row.text("map"), row.choice<Gate::Kind>("behind", {{"gate", Gate::Kind::kShut},
                                                               {"scene", Gate::Kind::kScene},
                                                               {"trigger", Gate::Kind::kTrigger}})};
  for (const std::string_view tile : base::words(row.cell("tiles"))) {
    const auto halves = base::split(tile, ',');
    gate.tiles.push_back({row.line().to_int(halves.front()), row.line().to_int(halves.back())});
  }
  return gate;
}

}  // namespace

WalkedMaps WalkedMaps::load(const Folders& folders) {
  WalkedMaps all;
  for (const maps::Occasion& occasion : maps::occasions()) {
    // Occasions that share a name share one map, read from the layout of the first.
    if (all.maps.contains(occasion.name())) continue;
    all.maps[occasion.name()] = read_map(load_file(folders, occasion.layout->tiles));
    // The cover is loaded only for the errors it may throw; its data is dropped.
    if (!occasion.layout->cover.empty()) load_file(folders, occasion.layout->cover);
  }
  const std::string text = read(folders.content / "maps/gates.tsv");
  for (const base::Row& row : base::Table({"content/maps/gates.tsv", text})) {
    all.gates.push_back(read_gate(row));
    if (!all.maps.contains(all.gates.back().map)) row.fail("there is no such map");
  }
  return all;
}

Region WalkedMaps::free_tiles(const maps::Occasion& occasion) const {
  // A copy, so the loaded map stays whole for other occasions. at throws if load met no occasion
  // of this name.
  Region free = maps.at(occasion.name()).open;
  for (const tarnwick::MapPerson* person : occasion.people) {
    if (person->layout != tarnwick::MapPerson::kWalkerLayout || person->hidden) continue;
    const Cell feet = maps::cell_of(person->position);
    // A visible walker blocks the tile at the feet and the one to the north.
    free.set({feet, feet + maps::kNorth}, false);
  }
  for (const tarnwick::MapExit* exit : occasion.exits) {
    free.set(maps::box_of(exit->tiles).within(free.box()), false);
  }
  return free;
}

std::vector<Cell> WalkedMaps::barred_tiles(const std::string& map, bool by_trigger) const {
  std::vector<Cell> tiles;
  for (const Gate& gate : gates) {
    // With by_trigger only kTrigger gates pass; without it, kShut and kScene gates do.
    if (gate.map != map || (gate.kind == Gate::Kind::kTrigger) != by_trigger) continue;
    tiles.insert(tiles.end(), gate.tiles.begin(), gate.tiles.end());
  }
  return tiles;
}

bool can_take(const tarnwick::MapExit& exit, const Region& reached, const Region& open) {
  // The exit fails only if every tile of it is closed or has no reached neighbour. Neighbours are
  // asked because free_tiles removes the exits, so a flood over its result does not enter them. Of
  // two tiles, one closed and one open beside a reached tile, the second is enough.
  return !maps::box_of(exit.tiles).within(open.box()).all_of([&](Cell cell) {
    const auto comes_from = [&](Cell step) { return reached[cell + step]; };
    return !open[cell] || std::ranges::none_of(maps::kSteps, comes_from);
  });
}

bool can_use(const tarnwick::TalkTarget& target, const Region& reached) {
  return std::ranges::any_of(maps::stands_of(target), [&](Cell stand) { return reached[stand]; });
}

Region walk_from(Cell start, const Region& free) {
  Region reached = flood(free, start);
  // The start counts as reached only if it is free itself, so setting out from an exit does not
  // mark that exit.
  reached.set(start, free[start]);
  return reached;
}

}  // namespace bake
