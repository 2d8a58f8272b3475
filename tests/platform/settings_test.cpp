#include "platform/settings.h"

#include <gmock/gmock.h>

#include "bake/folders.h"
#include "platform/settings_file.h"

namespace tarnwick {
namespace {

TEST(Settings, AreReadWithDefaultsForTheRest) {
  const auto settings = parse_settings(
      "servers.voice = 'http://host:8/x'\n[location]\nlatitude = 38\nlongitude = 141.5\n"
      "[spots.18]\npage = 'https://a/b'",
      "s.toml");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->voice_server, "http://host:8/x/");
  EXPECT_EQ(settings->position->latitude, 38);
  EXPECT_EQ(settings->spot(18).page, "https://a/b");
  EXPECT_FALSE(settings->spot(18).position);
  EXPECT_EQ(settings->coupon(1).map, "");
}

TEST(Settings, TheExampleIsValid) {
  const auto example = bake::Folders::of_this_build().source / "docs/settings.example.toml";
  EXPECT_TRUE(SettingsFile(example).read());
  EXPECT_FALSE(SettingsFile(example.string() + ".none").read());
}

TEST(Settings, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n[links", "s.toml:2: "},
      {"[links]\nprodukt = ''", "s.toml:2: there is no setting \"produkt\""},
      {"[links]\nproduct = 'file:///etc/passwd'", "s.toml:2: product must be an http"},
      {"[location]\nlatitude = nan\nlongitude = 1", "s.toml:2: latitude must be a number"},
      {"[location]\nlatitude = 1", "s.toml:1: longitude must be a number"},
      {"[spots.19]", "s.toml:1: \"19\" must be a number from 1 to 18"},
      {"spots = 3", "s.toml:1: this must be a [section]"},
  };
  for (const auto& [text, start] : cases) {
    const auto settings = parse_settings(text, "s.toml");
    ASSERT_FALSE(settings) << text;
    EXPECT_THAT(settings.error().message, testing::StartsWith(start));
  }
}

}  // namespace
}  // namespace tarnwick
