#include "platform/settings.h"

#include <gmock/gmock.h>

#include "bake/folders.h"
#include "platform/settings_file.h"
#include "support/mutations.h"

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

TEST(Settings, AMutatedFileIsReadSoundlyOrNamesTheLineOfItsMistake) {
  const std::string text =
      "[servers]\nvoice = 'http://host:8/x'\n[links]\nproduct = 'https://a/p'\n"
      "review = 'https://a/r'\n[location]\nlatitude = 38.25\nlongitude = 141.5\n[spots.18]\n"
      "latitude = -1.5\nlongitude = 2\npage = 'https://a/b'\n[coupons.3]\npage = 'https://a/c'\n"
      "map = 'https://a/m'\n";
  ASSERT_TRUE(parse_settings(text, "s.toml"));
  const auto is_sound = [](const Coordinates& place) {
    return std::abs(place.latitude) <= 90 && std::abs(place.longitude) <= 180;
  };
  base::Random random(3);
  int read = 0;
  constexpr int kTrials = 3000;
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string damaged = mutated(text, random);
    const auto settings = parse_settings(damaged, "s.toml");
    if (!settings) {
      EXPECT_THAT(settings.error().message, testing::MatchesRegex("s\\.toml:[0-9]+: .+"))
          << damaged;
      continue;
    }
    ++read;
    for (const std::string* address :
         {&settings->voice_server, &settings->product_page, &settings->ReviewURL}) {
      EXPECT_TRUE(address->empty() || is_web_address(*address)) << damaged;
    }
    EXPECT_TRUE(!settings->position || is_sound(*settings->position)) << damaged;
    for (const auto& [number, spot] : settings->spots) {
      EXPECT_TRUE(number >= 1 && number <= 18 && (!spot.position || is_sound(*spot.position)))
          << damaged;
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_LT(read, kTrials / 2);
}

}  // namespace
}  // namespace tarnwick
