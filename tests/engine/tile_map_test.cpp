#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets.h"
#include "engine/tmx.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// A map of 2 × 2 tiles whose walls are sound, with another layer before them.
std::string map_file(std::string_view ground, std::string_view tileset_width = "96") {
  return fmt::format(R"(<map width="2" height="2" tilewidth="48" tileheight="48">
      <tileset firstgid="1"><image source="tiles.png" width="{}" height="48"/></tileset>
      {}
      <layer name="meta"><data encoding="csv">0,1,
        0,0</data></layer>
    </map>)",
                     tileset_width, ground);
}

std::string csv(std::string_view cells) {
  return fmt::format(R"(<layer name="ground"><data encoding="csv">{}</data></layer>)", cells);
}

std::string base64(std::string_view digits, std::string_view compression = {}) {
  return fmt::format(R"(<layer name="ground"><data encoding="base64"{}>{}</data></layer>)",
                     compression.empty() ? "" : fmt::format(R"( compression="{}")", compression),
                     digits);
}

TEST(TileMapFile, ReadingTheWallsAloneRefusesWhatReadingTheWholeMapRefuses) {
  struct Case {
    std::string file;
    bool sound;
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
      // No data, and a tileset without a picture.
      {map_file(R"(<layer name="ground"/>)"), false},
      {map_file(csv("1,0,2,1"), "0"), false},
  };
  const base::TemporaryFolder folder;
  std::filesystem::create_directories(folder.path() / "maps");
  int number = 0;
  for (const Case& each : cases) {
    const std::string name = fmt::format("m{}.tmx", ++number);
    const std::string path = (folder.path() / "maps" / name).string();
    ASSERT_TRUE(base::write_file(path, each.file));
    const auto whole = load_tmx(path);
    const auto walls = load_tmx(path, "meta");
    ASSERT_EQ(static_cast<bool>(whole), each.sound) << each.file;
    ASSERT_EQ(static_cast<bool>(walls), each.sound) << each.file;
    Assets assets(folder.path(), [] { return "en"; });
    EXPECT_EQ(assets.tile_map(name)->empty(), !each.sound) << each.file;
    const TileMask& mask = assets.tile_mask(name, "meta");
    EXPECT_EQ(mask.empty(), !each.sound) << each.file;
    if (!each.sound) {
      EXPECT_EQ(whole.error().message, walls.error().message);
      continue;
    }
    EXPECT_EQ(whole->layer("ground")->tiles, (std::vector<TileId>{1, 0, 2, 1})) << each.file;
    ASSERT_EQ(walls->layers.size(), 1U);
    EXPECT_EQ(walls->layers[0].tiles, (std::vector<TileId>{0, 1, 0, 0}));
    EXPECT_TRUE(mask.blocks({72, 72}));
    EXPECT_FALSE(mask.blocks({24, 72}));
  }
}

TEST(TileMapFile, TheWallsAloneAreRefusedFromAMapWithoutThem) {
  const base::TemporaryFolder folder;
  const std::string path = (folder.path() / "m.tmx").string();
  ASSERT_TRUE(base::write_file(path, R"(<map width="1" height="1" tilewidth="48">
      <layer name="ground"><data encoding="csv">0</data></layer></map>)"));
  EXPECT_TRUE(load_tmx(path));
  const auto walls = load_tmx(path, "meta");
  ASSERT_FALSE(walls);
  EXPECT_THAT(walls.error().message, HasSubstr(R"(there is no layer "meta")"));
}

}  // namespace
}  // namespace engine
