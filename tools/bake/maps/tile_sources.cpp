// Reads content/tiles/: each <picture> is a terrain or a prop, described by its extra attributes.
#include <fmt/format.h>

#include <cstring>

#include "bake/folders.h"
#include "bake/jobs.h"
#include "bake/maps/canvas.h"
#include "bake/maps/tile_art.h"
#include "bake/pictures/colour.h"
#include "bake/pictures/picture.h"
#include "base/random.h"
#include "base/text.h"

namespace bake::maps {
namespace {

/// A picture and its pixels.
struct Sheet {
  pictures::Picture picture;
  // Empty until the parallel pass in TileArt::draw has rendered the picture; tile() must not be
  // called before that.
  pictures::Surface surface;

  [[nodiscard]] std::string attribute(const char* name) const {
    return picture.context.text(picture.element.node, name);
  }
  [[noreturn]] void fail(std::string_view message) const {
    throw base::DataError(fmt::format("{}: {}", picture.element.place(), message));
  }
  [[nodiscard]] int number(std::string_view word) const {
    const auto value = base::parse_int(word);
    if (!value) fail(fmt::format("\"{}\" is not a whole number", word));
    return *value;
  }
  /// The attribute's numbers, filled up from `defaults`.
  [[nodiscard]] std::vector<int> numbers(const char* name, std::vector<int> defaults) const {
    // The length of `defaults` is also the most numbers allowed. With defaults of 0 and 0, "3"
    // gives 3 and 0, an empty text gives the defaults unchanged, and three numbers fail.
    const std::string text = attribute(name);
    const auto words = base::words(text);
    if (words.size() > defaults.size()) fail(fmt::format("too many numbers in {}", name));
    for (std::size_t i = 0; i < words.size(); ++i) defaults[i] = number(words[i]);
    return defaults;
  }
  // Cut at the first dot; a name without one is kept whole, because find then gives npos.
  [[nodiscard]] std::string name() const { return picture.name.substr(0, picture.name.find('.')); }
  [[nodiscard]] Cell size() const {
    // tile() cuts at whole multiples of kTilePixels, so a remainder would shift the rows that are
    // counted from the bottom.
    if (picture.width % kTilePixels != 0 || picture.height % kTilePixels != 0) {
      fail("the size is not a whole number of tiles");
    }
    return {picture.width / kTilePixels, picture.height / kTilePixels};
  }
  /// Counted from the bottom left.
  [[nodiscard]] Tile tile(Cell cell) const {
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Cells count upwards but the surface's rows run downwards: in a picture three tiles high,
    // cell.y 0 begins two tiles below the top.
    const int top = picture.height - (cell.y + 1) * kTilePixels;
    constexpr int kRowBytes = kTilePixels * sizeof(Pixel);
    Tile cut;
    for (int row = 0; row < kTilePixels; ++row) {
      // Copied row by row, since a row of the sheet is as wide as the whole picture and its stride
      // is cairo's to choose. The bytes fit unchanged because a Pixel has cairo's layout of
      // premultiplied 32-bit ARGB.
      std::memcpy(cut.data() + row * kTilePixels,
                  pixels + (top + row) * stride + cell.x * kRowBytes, kRowBytes);
    }
    return cut;
  }
};

/// "FROM TO COLOUR [PERCENT [north|south]]".
Band read_band(const Sheet& sheet, std::string_view text) {
  const auto words = base::words(text);
  if (words.size() < 3) sheet.fail("a band needs two distances and a colour");
  const std::string named(words[2]);
  const std::string colour =
      pictures::mix(pictures::resolve_colour(named, *sheet.picture.context.scope), "#000", 0);
  // One leading character is dropped and the rest read as hexadecimal, so "#ff8000" becomes
  // 0xff8000, with no alpha yet.
  const auto rgb = static_cast<Pixel>(std::stoul(colour.substr(1), nullptr, 16));
  const auto percent = static_cast<unsigned>(words.size() > 3 ? sheet.number(words[3]) : 100);
  // Full alpha is set first, so that faded scales it together with the colours and the result is
  // premultiplied as Pixel demands. At 40 percent the amount is 40 * 255 / 100 = 102: the alpha
  // becomes 102 and a level of 200 becomes 80.
  Band band{.from = static_cast<float>(sheet.number(words[0])),
            .to = static_cast<float>(sheet.number(words[1])),
            .colour = faded(rgb | kOpaque << 24U, percent * kOpaque / 100)};
  if (words.size() > 4) band.side = words[4] == "north" ? Band::Side::kNorth : Band::Side::kSouth;
  return band;
}

/// terrain="meadow|ground|water|wall|course" edge="SPREAD WOBBLE" square="yes" bands="BAND; BAND"
/// topography="ID". The picture is its variants side by side.
Terrain read_terrain(const Sheet& sheet) {
  const std::string role = sheet.attribute("terrain");
  const std::vector<int> edge = sheet.numbers("edge", {0, 0});
  Terrain terrain{.name = sheet.name(),
                  .footing = role == "ground" || role == "meadow" ? Footing::kGround
                             : role == "water"                    ? Footing::kWater
                                                                  : Footing::kWall,
                  .square = !sheet.attribute("square").empty(),
                  .spread = static_cast<float>(edge[0]),
                  .wobble = static_cast<float>(edge[1]),
                  .is_course = role == "course",
                  .is_meadow = role == "meadow",
                  .topography = sheet.numbers("topography", {0})[0]};
  // Takes the bottom row of tiles from left to right, so the leftmost becomes variants.front(),
  // the one that edge_tile draws with.
  for (int column = 0; column < sheet.size().x; ++column) {
    terrain.variants.push_back(sheet.tile({column, 0}));
  }
  const std::string bands = sheet.attribute("bands");
  for (const std::string_view band : base::split(bands, ';')) {
    // Blank parts are passed over, which allows a semicolon at the end. The order of the rest
    // matters, because edge_tile lays later bands over earlier ones.
    if (!base::trim(band).empty()) terrain.bands.push_back(read_band(sheet, band));
  }
  return terrain;
}

/// foot="WIDTH HEIGHT [LEFT]" stretch="COLUMN ROW" shines="yes". Without a foot it lies flat.
Prop read_prop(const Sheet& sheet) {
  const std::vector<int> foot = sheet.numbers("foot", {0, 0, 0});
  const std::vector<int> stretch = sheet.numbers("stretch", {1, 1});
  Prop prop{.name = sheet.name(),
            .size = sheet.size(),
            .foot = {foot[0], foot[1]},
            .foot_left = foot[2],
            .stretch = {stretch[0], stretch[1]},
            .shines = !sheet.attribute("shines").empty()};
  // The order in which the box yields its cells must stay row by row from the bottom left, because
  // Prop::piece finds a tile at y * size.x + x.
  for (const Cell cell : Box{{0, 0}, prop.size - Cell{1, 1}}) {
    const Tile tile = sheet.tile(cell);
    // A blank tile is stored as nothing, so that Prop::piece gives null there and callers have no
    // empty picture to draw.
    prop.tiles.push_back(is_blank(tile) ? std::nullopt : std::optional(tile));
  }
  return prop;
}

std::vector<std::filesystem::path> sources_of(const std::filesystem::path& project) {
  return files_below(project / "content/tiles", ".svg");
}

}  // namespace

// Hashes the text of the sources without rendering them. Each hash is the seed of the next, so the
// order of the files counts as well as their contents.
std::uint64_t TileArt::fingerprint(const std::filesystem::path& project) {
  pictures::Library library(project);
  std::uint64_t fingerprint = base::hash("");
  for (const auto& file : sources_of(project)) {
    for (const pictures::Source* input : library.load(file).visible) {
      fingerprint = base::hash(input->text, fingerprint);
    }
  }
  return fingerprint;
}

// Works in three passes: it gathers the pictures of all the files, renders them in parallel, then
// reads them one after another in the order gathered. That last order decides which terrain is
// drawn over which, since TileArt numbers terrains by their place in the list.
TileArt TileArt::draw(const std::filesystem::path& project) {
  pictures::Library library(project);
  std::vector<Sheet> sheets;
  for (const auto& file : sources_of(project)) {
    for (auto& picture : pictures_of(library.load(file))) sheets.push_back({std::move(picture)});
  }

  Report report;
  // Each job writes to its own sheet alone, and the vector no longer grows, so the sheets need no
  // lock.
  in_parallel(sheets.size(), [&](std::size_t i) {
    Sheet& sheet = sheets[i];
    report.attempt([&] { sheet.surface = render(sheet.picture, expand(sheet.picture, "en").svg); });
  });
  // Checked before anything is read, since a sheet that failed to render has no pixels to cut. Of
  // several problems, the first is reported.
  if (!report.problems().empty()) throw base::DataError(report.problems().front());

  std::vector<Terrain> terrains;
  std::vector<Prop> props;
  for (const Sheet& sheet : sheets) {
    // The terrain attribute alone decides the kind: a picture without it is a prop.
    if (sheet.attribute("terrain").empty()) {
      props.push_back(read_prop(sheet));
    } else if (terrains.size() < TerrainSet().size()) {
      terrains.push_back(read_terrain(sheet));
    } else {
      // A terrain's order is its index in the list, so this limit keeps each order below the size
      // of a TerrainSet.
      sheet.fail("there are too many terrains");
    }
  }
  return {std::move(terrains), props};
}

}  // namespace bake::maps
