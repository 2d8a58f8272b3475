#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets.h"
#include "engine/tmx.h"
#include "support/map_files.h"

namespace engine {
namespace {

using tarnwick::packed_empty_tiles;
using tarnwick::replaced;

/// A map of 2 × 2 tiles whose walls are sound, with another layer before them.
std::string map_file(std::string_view ground) {
  return fmt::format(R"(<map width="2" height="2" tilewidth="48" tileheight="48">
      <tileset firstgid="1"><image source="tiles.png" width="96" height="48"/></tileset>
      {}
      <layer name="meta"><data encoding="csv">0,1,0,0</data></layer>
    </map>)",
                     ground);
}

std::string csv(std::string_view cells) {
  return fmt::format(R"(<layer name="ground"><data encoding="csv">{}</data></layer>)", cells);
}

std::string base64(std::string_view digits, std::string_view compression = {},
                   std::string_view encoding = "base64") {
  return fmt::format(R"(<layer name="ground"><data encoding="{}"{}>{}</data></layer>)", encoding,
                     compression.empty() ? "" : fmt::format(R"( compression="{}")", compression),
                     digits);
}

/// A sound map of 2 × 2 tiles.
const std::string kSoundMap = map_file(csv("1,0,2,1"));
/// A tileset's picture where there is one.
constexpr std::string_view kPicture = R"(source="tiles.png")";

TEST(TileMapFile, ReadingTheWallsAloneRefusesWhatReadingTheWholeMapRefuses) {
  struct Case {
    std::string file;
    bool sound;
    /// What the refusal says, where a row asks.
    std::string_view refusal = {};
    /// Where a sound map's picture is opened, in the folder of the maps.
    std::string_view picture = "tiles.png";
  };
  // The base64 digits hold the tiles 1, 0, 2, 1 as four bytes each, or one tile fewer or more,
  // bare or in a zlib stream.
  const Case cases[] = {
      {map_file(csv("1,0,\n2,1")), true},
      {map_file(csv(" 1 ,-0,\r\n\t2,0001 ")), true},
      {map_file(base64("AQAAAAAAAAACAAAAAQAAAA==")), true},
      {map_file(base64("eJxjZIAAJiBmBGIAADQABQ==", "zlib")), true},
      // Cut short, or with a tile too many.
      {map_file(csv("1,0,2")), false},
      {map_file(csv("1,0,2,")), false},
      {map_file(csv("1,0,2,1,1")), false},
      {map_file(base64("AQAAAAAAAAACAAAA")), false},
      {map_file(base64("eJxjZIAAJiAGAAAgAAQ=", "zlib")), false},
      {map_file(base64("eJxjZIAAJiBmhGIAAEwABg==", "zlib")), false},
      {map_file(base64("eJxjZIAAJiBmBGIAAA==", "zlib")), false},
      // What is no tile number, and a stream that is not zlib's.
      {map_file(csv("1,-1,2,1")), false},
      {map_file(csv("1,0 0,2,1")), false},
      {map_file(csv("1,+0,2,1")), false},
      {map_file(csv("1,2147483648,2,1")), false},
      {map_file(csv("1,0x1,2,1")), false},
      {map_file(base64("H4sIAE9aNGsC/2NkgAAmIGYEYgDcukq4EAAAAA==", "gzip")), false},
      // Written in a way that the game does not read, even where a known way would read it.
      {map_file(base64("eJxjZIAAJiBmBGIAADQABQ==", "zstd")), false},
      {map_file(base64("AQAAAAAAAAACAAAAAQAAAA==", {}, "hex")), false},
      {map_file(base64("1,0,2,1", "zlib", "csv")), false},
      // No data, and a tileset without a picture, or in a file of its own.
      {map_file(R"(<layer name="ground"/>)"), false},
      {replaced(kSoundMap, R"(width="96")", R"(width="0")"), false},
      {replaced(
           kSoundMap,
           R"(<tileset firstgid="1"><image source="tiles.png" width="96" height="48"/></tileset>)",
           R"(<tileset firstgid="1" source="tiles.tsx"/>)"),
       false},
      // Tiles of any size but the grid's, on the map or in a tileset.
      {replaced(kSoundMap, R"(tilewidth="48" tileheight="48")",
                R"(tilewidth="96" tileheight="96")"),
       false},
      {replaced(kSoundMap, R"(tilewidth="48" tileheight="48")", R"(tilewidth="1" tileheight="1")"),
       false},
      {replaced(kSoundMap, R"(tileheight="48")", R"(tileheight="96")"), false},
      {replaced(kSoundMap, R"( tileheight="48")", ""), false},
      {replaced(kSoundMap, R"(firstgid="1")", R"(firstgid="1" tilewidth="32")"), false},
      {replaced(kSoundMap, R"(firstgid="1")", R"(firstgid="1" tileheight="32")"), false},
      {replaced(kSoundMap, R"(firstgid="1")", R"(firstgid="1" tilewidth="48" tileheight="48")"),
       true},
      // Numbers are decimal digits alone, never the number that their first digits make.
      {replaced(kSoundMap, R"(tilewidth="48")", R"(tilewidth="48.5")"), false,
       R"(the map gives tilewidth="48.5", which is no whole number)"},
      {replaced(kSoundMap, R"(tilewidth="48")", R"(tilewidth="0x30")"), false, "0x30"},
      {replaced(kSoundMap, R"(width="2")", R"(width="2abc")"), false, "2abc"},
      {replaced(kSoundMap, R"(height="2")", R"(height=" 2")"), false, "height"},
      {replaced(kSoundMap, R"(height="2")", R"(height="+2")"), false, "height"},
      {replaced(kSoundMap, R"(height="2")", R"(height="99999999999")"), false, "height"},
      {replaced(kSoundMap, R"(firstgid="1")", R"(firstgid="1x")"), false, "firstgid"},
      {replaced(kSoundMap, R"(firstgid="1")", R"(firstgid="1" tileheight="48.0")"), false,
       "tileheight"},
      {replaced(kSoundMap, R"(width="96")", R"(width="96px")"), false, "96px"},
      {replaced(kSoundMap, R"( width="96")", ""), false, "picture gives no width"},
      {replaced(kSoundMap, R"(firstgid="1")", ""), true},
      {replaced(kSoundMap, "<layer ", R"(<layer visible="0" )"), true},
      {replaced(kSoundMap, "<layer ", R"(<layer visible="yes" )"), false, "visible"},
      // A group of layers, which the game does not read: its walls would be lost.
      {replaced(replaced(kSoundMap, R"(<layer name="meta">)",
                         R"(<group name="walls"><layer name="meta">)"),
                "</map>", "</group></map>"),
       false, R"(the group of layers "walls")"},
      {replaced(kSoundMap, "</map>", R"(<group name="empty"/></map>)"), false, "group"},
      // Two layers of one name, of which the game would look up only the first.
      {replaced(kSoundMap, "</map>",
                R"(<layer name="meta"><data encoding="csv">0,0,1,0</data></layer></map>)"),
       false, R"(it holds two layers named "meta")"},
      {replaced(kSoundMap, "<layer ",
                R"(<layer name="ground"><data encoding="csv">1,1,1,1</data></layer><layer )"),
       false, R"(two layers named "ground")"},
      // A tileset's picture: in the folder of the maps however it is named, and nowhere else.
      {replaced(kSoundMap, kPicture, R"(source="./more/../tiles.png")"), true},
      {replaced(kSoundMap, kPicture, R"(source="inside/tiles.png")"), true, {}, "inside/tiles.png"},
      {replaced(kSoundMap, kPicture, R"(source="../tiles.png")"), false},
      {replaced(kSoundMap, kPicture, R"(source="/maps/tiles.png")"), false},
      // Links that the folder holds are its own, wherever they lead.
      {replaced(kSoundMap, kPicture, R"(source="outside/tiles.png")"),
       true,
       {},
       "outside/tiles.png"},
      {replaced(kSoundMap, kPicture, R"(source="outside/../tiles.png")"), true},
      // A wall layer that is there but damaged.
      {replaced(kSoundMap, "0,1,0,0", "0,1,0"), false},
  };
  const base::TemporaryFolder folder;
  std::filesystem::create_directories(folder.path() / "maps");
  // Links in the folder of the maps: one to that folder, and one out of it.
  std::filesystem::create_directory_symlink(folder.path() / "maps", folder.path() / "maps/inside");
  std::filesystem::create_directory_symlink(folder.path(), folder.path() / "maps/outside");
  int number = 0;
  for (const Case& each : cases) {
    const std::string name = fmt::format("m{}.tmx", ++number);
    const std::string path = (folder.path() / "maps" / name).string();
    ASSERT_TRUE(base::write_file(path, each.file));
    const auto whole = load_tmx(path);
    const auto walls = load_tmx(path, "meta");
    EXPECT_EQ(static_cast<bool>(whole), each.sound) << each.file;
    EXPECT_EQ(static_cast<bool>(walls), each.sound) << each.file;
    // On to the next row, so that every row that fails is reported.
    if (static_cast<bool>(whole) != each.sound || static_cast<bool>(walls) != each.sound) continue;
    Assets assets(folder.path(), [] { return "en"; });
    EXPECT_EQ(assets.tile_map(name)->empty(), !each.sound) << each.file;
    const TileMask& mask = assets.tile_mask(name, "meta");
    EXPECT_EQ(mask.empty(), !each.sound) << each.file;
    if (!each.sound) {
      EXPECT_EQ(whole.error().message, walls.error().message);
      EXPECT_THAT(whole.error().message, testing::HasSubstr(each.refusal));
      continue;
    }
    EXPECT_EQ(whole->layer("ground")->tiles, (std::vector<TileId>{1, 0, 2, 1})) << each.file;
    ASSERT_EQ(whole->tilesets.size(), 1U);
    EXPECT_EQ(whole->tilesets[0].picture_path, (folder.path() / "maps" / each.picture).string());
    ASSERT_EQ(walls->layers.size(), 1U);
    EXPECT_EQ(walls->layers[0].tiles, (std::vector<TileId>{0, 1, 0, 0}));
    EXPECT_TRUE(mask.blocks({72, 72}));
    EXPECT_FALSE(mask.blocks({24, 72}));
  }
}

TEST(TileMapFile, AMapWithoutWallsHasEveryTileFreeAndIsWalledByItsEdge) {
  const base::TemporaryFolder folder;
  ASSERT_TRUE(base::write_file(folder.path() / "maps/m.tmx",
                               R"(<map width="2" height="1" tilewidth="48" tileheight="48">
      <layer name="ground"><data encoding="csv">1,1</data></layer></map>)"));
  const auto walls = load_tmx((folder.path() / "maps/m.tmx").string(), "meta");
  ASSERT_TRUE(walls) << walls.error().message;
  EXPECT_EQ(walls->pixel_size(), (Size{96, 48}));
  EXPECT_TRUE(walls->layers.empty());
  Assets assets(folder.path(), [] { return "en"; });
  const TileMask& mask = assets.tile_mask("m.tmx", "meta");
  ASSERT_EQ(mask.tile_count(), 2U);
  for (const auto& [point, blocked] : {std::pair<Vec2, bool>{{24, 24}, false},
                                       {{72, 24}, false},
                                       {{120, 24}, true},
                                       {{24, 72}, true}}) {
    EXPECT_EQ(mask.blocks(point), blocked) << point.x << "," << point.y;
    EXPECT_EQ(assets.tile_map("m.tmx")->blocks("meta", point), blocked)
        << point.x << "," << point.y;
  }
}

/// A map of `columns` × `rows` tiles in `layers` layers, each of empty tiles in CSV, or in a zlib
/// stream if `packed`.
std::string map_of_size(int columns, int rows, size_t layers, bool packed = false) {
  const auto count = static_cast<size_t>(columns) * rows;
  std::string tiles;
  if (packed) {
    tiles = packed_empty_tiles(count);
  } else {
    tiles = "0";
    for (size_t tile = 1; tile < count; ++tile) tiles += ",0";
  }
  const std::string layer = packed ? base64(tiles, "zlib") : csv(tiles);
  std::string text =
      fmt::format(R"(<map width="{}" height="{}" tilewidth="48" tileheight="48">)", columns, rows);
  // Each layer of a name of its own, as a map must have.
  for (size_t each = 0; each < layers; ++each) {
    text += replaced(layer, R"(name="ground")", fmt::format(R"(name="layer{}")", each));
  }
  return text + "</map>";
}

TEST(TileMapFile, AMapBeyondTheBoundsIsRefusedBeforeItsLayersAreRead) {
  struct Case {
    std::string what;
    std::string file;
    /// What the refusal names, which the attributes and the file's size tell before any layer
    /// is decoded; empty for a map within the bounds.
    std::string_view refusal;
  };
  const int side = kLongestMapSide;
  const auto most_rows = static_cast<int>(kMostMapTiles / side);
  std::string padded = map_of_size(1, 1, 1);
  padded.insert(padded.find("<layer"), fmt::format("<!--{}-->", std::string(kLargestMapFile, ' ')));
  // Decoded, 164 layers of 1024 × 1024 tiles would take 680 MB, in a file of 1 MB.
  constexpr int kHugeSide = 1024;
  constexpr size_t kHugeLayers = 164;
  const Case cases[] = {
      {"the most tiles", map_of_size(side, most_rows, 1), ""},
      {"the most layers", map_of_size(1, 1, kMostMapLayers, true), ""},
      {"a side too long", map_of_size(side + 1, 1, 1), "out of range"},
      {"a tile too many", map_of_size(side, most_rows + 1, 1), "tiles, more than"},
      {"a layer too many", map_of_size(1, 1, kMostMapLayers + 1), "layers, more than"},
      {"a file too large", padded, "larger than"},
      {"huge layers", map_of_size(kHugeSide, kHugeSide, kHugeLayers, true), "out of range"},
  };
  const base::TemporaryFolder folder;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::string path = (folder.path() / "m.tmx").string();
    ASSERT_TRUE(base::write_file(path, each.file));
    for (const auto layer :
         {std::optional<std::string_view>(), std::optional<std::string_view>("meta")}) {
      const auto map = load_tmx(path, layer);
      if (each.refusal.empty()) {
        EXPECT_TRUE(map) << map.error().message;
      } else {
        ASSERT_FALSE(map);
        EXPECT_THAT(map.error().message, testing::HasSubstr(each.refusal));
      }
    }
  }
}

}  // namespace
}  // namespace engine
