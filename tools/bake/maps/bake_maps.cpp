/*
 * Makes one job of each recipe and either bakes the stale ones into the assets or draws pictures
 * of chosen maps. take_orders() joins each recipe with what the tables ask of its maps and reports
 * gaps and clashes. Product then lays out all maps of an order together and turns them and their
 * covers into layers that share one tileset. bake_maps() hands the orders to run_jobs(), which
 * decides by fingerprint what to write, while write_plans() draws all that match, stale or not.
 * The art and the terrain edges are shared by all orders, also across threads.
 */
#include "bake/maps/bake_maps.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <deque>
#include <set>

#include "bake/jobs.h"
#include "bake/maps/layout.h"
#include "bake/maps/occasion.h"
#include "bake/maps/views.h"
#include "base/random.h"
#include "base/text.h"

namespace bake::maps {
namespace {

/// A recipe together with what the tables want of it.
struct Order {
  Recipe recipe;
  // Surveyed from all uses of all the recipe's maps at once, so that one layout has to satisfy
  // every one of them.
  Site site;
  /// Each cover map's file name, and the maps it lies over.
  std::map<std::string, std::set<std::string>> covers;
  /// For a part of the field, each area map's file name and the map it shows.
  std::map<std::string, std::string> area_maps;

  // The first map lends its name to the tileset that all maps and covers of the recipe share, so a
  // recipe needs at least one map.
  [[nodiscard]] const std::string& tileset_name() const { return recipe.maps.front(); }
};

std::vector<Recipe> load_recipes(const Folders& folders) {
  std::deque<std::string> strings;
  std::vector<base::DataFile> files;
  for (const auto& path : files_below(folders.content / "maps", ".recipe")) {
    // A deque leaves its elements in place when it grows at the end. In a vector, adding the
    // file's text below could move the strings and leave `name` dangling.
    const std::string& name = strings.emplace_back(path.lexically_relative(folders.source));
    files.push_back({name, strings.emplace_back(read(path))});
  }
  return read_recipes(files);
}

Order order_for(const Recipe& recipe) {
  Order order{recipe};
  std::vector<const Occasion*> uses;
  for (const Occasion& occasion : occasions()) {
    const std::string map = occasion.name();
    if (std::ranges::count(recipe.maps, map) == 0) continue;
    // The pointers are used after the loop, by survey(), so the list that occasions() returns has
    // to outlast the loop.
    uses.push_back(&occasion);
    if (!occasion.layout->cover.empty()) order.covers[occasion.cover_name()].insert(map);
    if (occasion.kind == tarnwick::MapKind::kField) order.area_maps[occasion.area_map_file()] = map;
  }
  order.site = survey(uses);
  return order;
}

/// Reports each map of the tables that no recipe makes, and each file that two would write.
std::vector<Order> take_orders(const Folders& folders, Report& report) {
  std::vector<Order> orders;
  std::set<std::string> made;
  for (const Recipe& recipe : load_recipes(folders)) {
    const Order& order = orders.emplace_back(order_for(recipe));
    std::vector<std::string> files = recipe.maps;
    for (const auto& [cover, maps] : order.covers) files.push_back(cover);
    for (const std::string& file : files) {
      // A clash is only reported: the order stays in the list and is still carried out, but the
      // reported problem makes the program end with a failure.
      if (!made.insert(file).second)
        report.problem("{}: another recipe makes {}", recipe.place, file);
    }
  }
  for (const Occasion& occasion : occasions()) {
    // Inserting the name here also marks it as reported, so a map that several occasions use is
    // named only once.
    if (!made.insert(occasion.name()).second) continue;
    report.problem("{}: no recipe makes {}", occasion.layout->line.place(), occasion.name());
  }
  return orders;
}

/// The layers of every file that an order makes.
struct Product {
  // The layout is made before the layers, which are all built from it and go through the same
  // tileset. The covers come first, because `covered` must be complete before the maps ask whether
  // they lie under one.
  Product(const Order& order, const TileArt& art, TerrainEdges& edges)
      : layout(lay_out(order.recipe, art, order.site)) {
    std::set<std::string> covered;
    for (const auto& [cover, maps] : order.covers) {
      files[cover] = cover_layers(layout.shared, layout.veils[cover], edges, tileset);
      covered.insert(maps.begin(), maps.end());
    }
    for (const auto& [map, canvas] : layout.maps) {
      files[map] = map_layers(canvas, covered.contains(map) ? layout.shared.props.size() : 0, edges,
                              tileset);
    }
  }

  Layout layout;
  Tileset tileset;
  std::map<std::string, std::vector<Layer>> files;
};

/// Where a map has a cover for the day and one for the night, this takes the day's.
std::vector<Layer> with_cover(const Product& product, const Order& order, const std::string& map) {
  std::vector<Layer> cover;
  for (const auto& [name, maps] : order.covers) {
    const std::vector<Layer>& layers = product.files.at(name);
    // Goes by the number of layers: of two covers with 2 and 3 layers, the one with 2 is taken. On
    // a tie the first by name stays, and a map without a cover yields just its own layers.
    if (maps.contains(map) && (cover.empty() || layers.size() < cover.size())) cover = layers;
  }
  cover.insert(cover.begin(), product.files.at(map).begin(), product.files.at(map).end());
  return cover;
}

void write_order(const Order& order, const Product& product, const Folders& folders) {
  const auto folder = folders.assets / "maps";
  for (int sheet = 0; sheet < product.tileset.sheets(); ++sheet) {
    write(folder / Tileset::file(order.tileset_name(), sheet), product.tileset.png(sheet));
  }
  for (const auto& [name, layers] : product.files) {
    write(folder / (name + ".tmx"), tmx_text(layers, product.tileset, order.tileset_name()));
  }
  for (const auto& [file, map] : order.area_maps) {
    std::filesystem::create_directories(folders.assets / "pictures");
    pictures::save_surface(draw_area_map(with_cover(product, order, map), product.tileset,
                                         product.layout.maps.at(map)),
                           folders.assets / "pictures" / file);
  }
}

Job job_for(const Order& order, std::uint64_t art_fingerprint) {
  // The tileset's first sheet comes first and so names the job. The caller still has to set `run`.
  Job job{.outputs = {"maps/" + Tileset::file(order.tileset_name(), 0)},
          .made_from = order.recipe.place};
  for (const std::string& map : order.recipe.maps) job.outputs.push_back("maps/" + map + ".tmx");
  for (const auto& [cover, maps] : order.covers) job.outputs.push_back("maps/" + cover + ".tmx");
  for (const auto& [file, map] : order.area_maps) job.outputs.push_back("pictures/" + file);

  // Whatever shapes the files has to enter this text or the art's fingerprint, or a change to it
  // would leave old files in place. The outputs are part of it, so a new cover or area map makes
  // the job stale. The recipe's place is not, so moving a recipe down its file does not alter the
  // text.
  std::string text = fmt::format("{} {}", fingerprint_of(order.site), fmt::join(job.outputs, " "));
  for (const Step& step : order.recipe.steps) {
    text += fmt::format("\n{} {}", fmt::join(step.only, ","), fmt::join(step.words, " "));
  }
  job.fingerprint = base::hash(text, art_fingerprint);
  return job;
}

bool matches(const std::string& name, const std::string& patterns) {
  return std::ranges::any_of(base::split(patterns, ','), [&](std::string_view pattern) {
    // fnmatch() needs a string that ends in a null character, which a string_view does not
    // promise; hence the copy.
    return fnmatch(std::string(pattern).c_str(), name.c_str(), 0) == 0;
  });
}

}  // namespace

void bake_maps(const Folders& folders, Report& report) {
  const std::vector<Order> orders = take_orders(folders, report);
  const TileArt art = TileArt::draw(folders.source);
  TerrainEdges edges;
  const std::uint64_t fingerprint = TileArt::fingerprint(folders.source);
  const std::string marks = std::string("maps/") + kMarksFile;
  // The marks depend on no recipe, so their fingerprint is a constant. They are written again when
  // the file is gone or the code of this step changes, which run_jobs() counts in.
  std::vector<Job> jobs{{{marks}, 0, [&] { write(folders.assets / marks, marks_png()); }}};
  for (const Order& order : orders) {
    jobs.push_back(job_for(order, fingerprint));
    // Holds references to the order, the art and the edges, so `orders` must not change once jobs
    // exist, and all jobs must end before this function returns. Jobs may run side by side, so
    // whatever they share has to bear use from several threads.
    jobs.back().run = [&] { write_order(order, Product(order, art, edges), folders); };
  }
  run_jobs("maps", jobs, folders, report);
}

void write_plans(const Folders& folders, const std::filesystem::path& folder,
                 const std::string& names, Report& report) {
  std::vector<Order> orders = take_orders(folders, report);
  const auto wanted = [&](const std::string& map) { return matches(map, names); };
  // An order stays if at least one of its maps is wanted. It is then laid out whole, and the test
  // is repeated below to save only the wanted maps.
  std::erase_if(orders,
                [&](auto& order) { return std::ranges::none_of(order.recipe.maps, wanted); });
  const TileArt art = TileArt::draw(folders.source);
  TerrainEdges edges;
  std::filesystem::create_directories(folder);
  const auto save = [&](const pictures::Surface& picture, const std::string& name) {
    write(folder / (name + ".png"), encode_png(picture));
  };
  in_parallel(orders.size(), [&](std::size_t i) {
    // The work given to in_parallel() must not throw, so a failure is caught here and ends up in
    // the report, and the other orders go on.
    report.attempt([&] {
      const Product product(orders[i], art, edges);
      for (const auto& [map, canvas] : product.layout.maps) {
        if (!wanted(map)) continue;
        const std::vector<Layer> layers = with_cover(product, orders[i], map);
        save(draw_layers(layers, product.tileset, kTilePixels), map);
        save(draw_plan(layers, product.tileset, canvas), map + "-plan");
      }
    });
  });
}

}  // namespace bake::maps
