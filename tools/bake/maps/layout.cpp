/*
 * Builds the maps of a recipe by running its steps against a Canvas; the first word of a step
 * picks its function in kVerbs. lay_out runs the steps without a map list on one shared canvas,
 * copies that canvas for each map and then runs the remaining steps on the copies they name.
 * carry_out wraps a step in a Work, from which the function takes words from left to right, so the
 * order of the reading calls is the step's grammar. Settings pass house styles and veils on to
 * later steps, across maps too.
 */
#include "bake/maps/layout.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bake/maps/area.h"
#include "bake/maps/dressing.h"
#include "bake/maps/exits.h"
#include "bake/maps/houses.h"
#include "bake/maps/maze.h"
#include "bake/maps/routes.h"

namespace bake::maps {
namespace {

/// What steps leave for later steps, besides the canvas.
struct Settings {
  // The house steps read this as it stands when they run, so a `style` or `perches` step affects
  // only the houses after it.
  HouseStyle house_style;
  std::map<std::string, Veil> veils;
};

/// One step as it is carried out.
struct Work {
  Canvas& canvas;
  Settings& settings;
  Words words;
  Dice dice;

  const Terrain& terrain() { return canvas.art->terrain(words.word()); }
  const Prop& prop() { return canvas.art->prop(words.word()); }
  const Terrain* terrain_or_none() { return words.accept("-") ? nullptr : &terrain(); }
  const Prop* prop_or_none() { return words.accept("-") ? nullptr : &prop(); }
  // The area is read with a fork, so that its rolls are kept apart from those that the step makes
  // with `dice` itself.
  Region area() { return read_area(words, canvas, dice.fork(0)); }
  // Reads one prop before asking whether there are more, so a returned list is never empty.
  Props props() {
    Props all{&prop()};
    while (words.more()) all.push_back(&prop());
    return all;
  }
};

// A wall leaves out the cells that are kept or watched, unless they are doorways; any other
// footing is painted on the whole area. A wall over ten cells, two of them kept and no doorways,
// thus changes eight.
void paint(Work& work) {
  const Terrain& kind = work.terrain();
  Canvas& canvas = work.canvas;
  for (const Cell cell : members(work.area())) {
    const bool needed = (canvas.kept[cell] || canvas.watched[cell]) && !canvas.doorways[cell];
    if (kind.footing != Footing::kWall || !needed) canvas.paint(cell, kind);
  }
}

void erase(Work& work) {
  const Terrain& kind = work.terrain();
  for (const Cell cell : members(work.area())) work.canvas.erase(cell, kind);
}

void road(Work& work) {
  const Terrain& kind = work.terrain();
  for (const Cell cell : members(work.area())) {
    work.canvas.open(cell);
    work.canvas.paint(cell, kind);
  }
}

// Kept cells stay as they are, so `keep` must come before `close` to have an effect on it. The
// maze sets no lattice junction on a barred cell and plans no passage whose straight line crosses
// one, so `close` must in turn come before `maze`.
void close(Work& work) {
  for (const Cell cell : members(work.area())) {
    if (work.canvas.kept[cell]) continue;
    work.canvas.barred.set(cell, true);
    work.canvas.floor.set(cell, false);
    if (work.canvas.people[cell])
      work.canvas.watched.set(cell, false);  // A head may be before a wall.
  }
}

/// The start and one neighbour are free, as every start must be, and show what they would anyway.
void apart(Work& work) {
  const Cell start = work.words.cell();
  // needed_junctions passes over starts that are marked so, and the maze digs no way to them on
  // their account. The mark must therefore be set before the `maze` step.
  work.canvas.apart.set(start, true);
  for (const Cell cell : {start, start + kEast}) {
    work.canvas.keep(cell);
    // paint() makes an exception for doorways. Without this mark, a wall painted later would leave
    // out both cells, because they are kept.
    work.canvas.doorways.set(cell, true);
  }
}

void put(Work& work) {
  const Prop& prop = work.prop();
  const std::vector<Cell> places = work.words.cells();
  const Cell size = work.words.accept("size") ? work.words.cell() : Cell{};
  for (const Cell at : places) work.canvas.put(prop, at, size);
}

void attach(Work& work) {
  // The prop must come from an earlier step. For a map's own step, the props of the shared steps
  // count as well, since its canvas is a copy of the shared one.
  if (work.canvas.props.empty()) throw std::runtime_error("there is nothing to attach it to");
  const Prop& prop = work.prop();
  for (const Cell at : work.words.cells()) work.canvas.attach(prop, at);
}

/// Unlike any other prop, a gate may stand on a way that has been kept free. It needs no picture
/// where a guard stands.
void gate(Work& work) {
  const Prop* prop = work.prop_or_none();
  for (const Cell at : work.words.cells()) {
    // Without a prop there is no foot to ask for, so the box from `at` to `at` marks just that one
    // tile.
    work.canvas.built.set(prop != nullptr ? prop->foot_at(at) : Box{at, at}, true);
    if (prop != nullptr) work.canvas.put(*prop, at);
  }
}

// Reads walls, a colon and roofs. The first loop has to end at the colon, or no word would be left
// for the roofs.
void style(Work& work) {
  HouseStyle style{{}, {}};
  while (work.words.more()) style.walls.push_back(work.words.word());
  work.words.accept(":");
  while (work.words.more()) style.roofs.push_back(work.words.word());
  if (style.walls.empty() || style.roofs.empty()) throw std::runtime_error("name walls and roofs");
  // This replaces the whole style, including the perches of an earlier `perches` step. A recipe
  // that wants both must name the style first.
  work.settings.house_style = style;
}

void house(Work& work) {
  Words& words = work.words;
  // The words are read once, before the loop, and only `at` changes from house to house. Wall and
  // roof are told apart by position alone, so a step that names a roof must name a wall too.
  House house{.width = words.number()};
  const std::vector<Cell> places = words.cells();
  house.two_storeys = words.accept("tall");
  if (words.more()) house.wall = words.word();
  if (words.more()) house.roof = words.word();
  for (const Cell at : places) {
    house.at = at;
    build_house(work.canvas, house, work.settings.house_style, work.dice);
  }
}

void cottages(Work& work) {
  const int count = work.words.number();
  const Terrain& road = work.terrain();
  build_cottages(work.canvas, count, work.area(), road, work.settings.house_style, work.dice);
}

void exit(Work& work) {
  const Prop* prop = work.prop_or_none();
  for (const Cell at : work.words.cells()) mark_exit(work.canvas, exit_at(work.canvas, at), prop);
}

void doorway(Work& work) {
  const Prop& prop = work.prop();
  for (const Cell at : work.words.cells()) set_doorway(work.canvas, exit_at(work.canvas, at), prop);
}

void lane(Work& work) {
  const Terrain& surface = work.terrain();
  const int length = work.words.number();
  for (const Cell at : work.words.cells()) {
    lay_lane(work.canvas, exit_at(work.canvas, at), surface, length);
  }
}

void exits(Work& work) {
  // The words are taken in the order written here, because a braced list is evaluated from left to
  // right. As arguments of an ordinary call they could be read in any order.
  finish_exits(work.canvas, {&work.terrain(), work.words.number(), work.prop_or_none(),
                             work.prop_or_none(), work.prop_or_none()});
}

void passage(Work& work) {
  const Cell tile = work.words.cell();
  // Without "east" the passage runs north, and without a number the bars reach as far as
  // kFarthest.
  const Cell along = work.words.accept("east") ? kEast : kNorth;
  bar_around(work.canvas, tile, along, work.words.more() ? work.words.number() : kFarthest);
}

void maze(Work& work) {
  // The optional words have a fixed order: "maze 9 3 steps 40 room 4" gives spacing 9, width 3,
  // steps 40 and room 4. With "room 4" before "steps 40", the word "steps" is left over and
  // carry_out refuses the step.
  MazeStyle style{work.words.number(), work.words.number(), work.words.accept("square")};
  if (work.words.accept("steps")) style.steps = work.words.number();
  if (work.words.accept("room")) style.room = work.words.number();
  carve_maze(work.canvas, style, work.dice);
}

void join(Work& work) {
  const RoadStyle style{work.terrain_or_none(), work.words.number(), &work.terrain(),
                        work.words.accept("straight")};
  connect(work.canvas, style, work.dice);
}

void pack_area(Work& work) {
  const Props props = work.props();
  pack(work.canvas, props, work.area(), work.dice);
}

/// The steps of the form VERB NUMBER PROP... : AREA.
template <auto Strew>
void strew(Work& work) {
  // Amount and props are read into variables first, because C++ does not fix the order in which
  // the arguments of the call below are evaluated, and each read uses up words.
  const int amount = work.words.number();
  const Props props = work.props();
  Strew(work.canvas, amount, props, work.area(), work.dice);
}

void beds(Work& work) {
  const int count = work.words.number();
  const Terrain& soil = work.terrain();
  const Props crops = work.props();
  plant_beds(work.canvas, count, soil, crops, work.area(), work.dice);
}

void fence_area(Work& work) {
  const std::string& kind = work.words.word();
  fence(work.canvas, kind, work.area());
}

void veil(Work& work) {
  const Terrain& kind = work.terrain();
  const std::string& cover = work.words.word();
  // A second veil for the same cover replaces the first.
  work.settings.veils[cover] = {&kind, work.area()};
}

// A plain function pointer is enough, since the lambdas in the table capture nothing and each
// strew<...> is a function of its own.
struct Verb {
  std::string_view name;
  void (*run)(Work&);
};

// clang-format off
constexpr Verb kVerbs[] = {
    {"size", [](Work& w) { w.words.cell(); }},  // Read before the canvas is made.
    {"sail", [](Work& w) { w.canvas.sails = true; }},
    {"paint", paint},
    {"erase", erase},
    {"open", [](Work& w) { for (const Cell c : members(w.area())) w.canvas.open(c); }},
    {"keep", [](Work& w) { for (const Cell c : members(w.area())) w.canvas.keep(c); }},
    {"close", close},
    {"apart", apart},
    {"road", road},
    {"put", put},
    {"attach", attach},
    {"gate", gate},
    {"fence", fence_area},
    {"exit", exit},
    {"doorway", doorway},
    {"lane", lane},
    {"exits", exits},
    {"passage", passage},
    {"maze", maze},
    {"slivers", [](Work& w) { open_slivers(w.canvas, w.words.number()); }},
    {"connect", join},
    {"style", style},
    {"perches", [](Work& w) { w.settings.house_style.perches = w.props(); }},
    {"house", house},
    {"houses", [](Work& w) { house_the_doors(w.canvas, w.settings.house_style, w.dice); }},
    {"cottages", cottages},
    {"hide", [](Work& w) { hide_items(w.canvas, w.props(), w.dice); }},
    {"desks", [](Work& w) { set_desks(w.canvas, w.props(), w.dice); }},
    {"pack", pack_area},
    {"scatter", strew<scatter>},
    {"space", strew<space_out>},
    {"beds", beds},
    {"veil", veil},
};
// clang-format on

/// Runs `action`, and says in what it throws which step and map are at fault.
template <typename Action>
void blame(const Step& step, const std::string& map, Action action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    throw base::DataError(fmt::format("{}: {}: {}", step.place, map, error.what()));
  }
}

void carry_out(const Step& step, const std::string& map, Canvas& canvas, Settings& settings) {
  blame(step, map, [&] {
    // The seed is the map's name and the words of the step. Moving a step therefore keeps its
    // seed, while changing any word of it, even a count, gives it new rolls.
    const Dice dice(fmt::format("{} {}", map, fmt::join(step.words, " ")));
    Work work{canvas, settings, Words(step.words), dice};
    const std::string& name = work.words.word();
    const auto* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs)) throw std::runtime_error("there is no step or theme " + name);
    verb->run(work);
    // Words that the verb did not take are an error, so a misspelt option cannot pass unnoticed.
    if (!work.words.done()) throw std::runtime_error("what is \"" + work.words.word() + "\" for?");
  });
}

// Takes the larger width and the larger height of the site's own size and all `size` steps: 20 by
// 30 and a step of 25 by 10 give 25 by 30. Steps for single maps count too, because all canvases
// are copies of one and share its size.
Cell size_of(const Recipe& recipe, const Site& site) {
  Cell size = Canvas::size_for(site);
  for (const Step& step : recipe.steps) {
    Words words(step.words);
    if (!words.accept("size")) continue;
    blame(step, recipe.maps.front(), [&] { size = Box::between(size, words.cell()).high; });
  }
  return size;
}

}  // namespace

Layout lay_out(const Recipe& recipe, const TileArt& art, const Site& site) {
  Layout layout{Canvas(art, site, size_of(recipe, site))};
  Settings settings;
  // The shared steps all run before the copies are made. One that is written below a map's own
  // step in the recipe still runs before it.
  for (const Step& step : recipe.steps) {
    if (step.only.empty()) carry_out(step, recipe.maps.front(), layout.shared, settings);
  }
  for (const std::string& map : recipe.maps) layout.maps.emplace(map, layout.shared);
  for (const Step& step : recipe.steps) {
    // Shared steps have an empty list here and so are not run twice. A step for several maps runs
    // once on each, and as the map's name is part of the seed, it gets a different seed on each.
    for (const std::string& map : step.only) {
      const auto own = layout.maps.find(map);
      if (own == layout.maps.end()) {
        throw base::DataError(fmt::format("{}: the recipe does not make {}", step.place, map));
      }
      carry_out(step, map, own->second, settings);
    }
  }
  for (const auto& [map, canvas] : layout.maps) {
    // Without exits a map is only a stage, on which the player never walks.
    const std::vector<Cell> walls =
        site.exits.empty() ? std::vector<Cell>() : canvas.unseen_walls();
    if (walls.empty()) continue;
    throw base::DataError(fmt::format("{}: {}: {} looks free but is solid, and {} more",
                                      recipe.place, map, describe(walls.front()),
                                      walls.size() - 1));
  }
  // Copied last, since the maps' own steps may add veils too.
  layout.veils = settings.veils;
  return layout;
}

}  // namespace bake::maps
