/*
 * Checks what `DesktopDevice` answers from a settings file that changes while the device exists,
 * and which addresses `is_web_address` accepts. The location tests rewrite or replace the file
 * between requests, so each answer has to come from the file as it is at that moment.
 */
#include "app/desktop/desktop_device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/desktop/alerts.h"
#include "base/files.h"
#include "drive/player.h"

namespace tarnwick {
namespace {

TEST(DesktopDevice, ReadsThePositionFromTheSettingsAtEachRequest) {
  const base::TemporaryFolder folder;
  const std::string path = (folder.path() / "settings.toml").string();
  drive::Player player;
  Alerts alerts(player.assets);
  const SettingsFile settings(path);
  DesktopDevice device(alerts, settings);

  ASSERT_TRUE(base::write_file(path, ""));
  EXPECT_FALSE(device.GPSCheck()) << "no position, no fix";
  ASSERT_TRUE(base::write_file(path, "[location]\nlatitude = 38.5\nlongitude = 141.25\n"));
  const auto fix = device.GPSCheck();
  ASSERT_TRUE(fix);
  EXPECT_EQ(fix->latitude, 38.5);
  EXPECT_EQ(fix->longitude, 141.25);
  // The table header lacks its closing bracket. Coming after a good file, this also shows that the
  // earlier fix is not answered again.
  ASSERT_TRUE(base::write_file(path, "[location\n"));
  EXPECT_FALSE(device.GPSCheck()) << "a broken file gives no fix, and the game goes on";

  EXPECT_EQ(device.QRCheck(), 0);
  EXPECT_EQ(device.SensorCheck(), 0);
}

TEST(DesktopDevice, ASettingsFileThatCannotBeReadDuringPlayGivesNoFix) {
  const base::TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "settings.toml";
  drive::Player player;
  Alerts alerts(player.assets);
  const SettingsFile settings(path);
  DesktopDevice device(alerts, settings);
  // 100 KB, as tables nested 50,000 deep.
  std::string key = "a";
  for (int part = 1; part < 50000; ++part) key += ".a";
  ASSERT_TRUE(
      base::write_file(path, "[location]\nlatitude = 38.5\nlongitude = 141.25\n" + key + " = 1\n"));
  // The location itself is well formed, so it is the nested key that costs the fix.
  EXPECT_FALSE(device.GPSCheck());
  std::filesystem::remove(path);
  // Opening a FIFO for reading normally blocks until someone opens it for writing, so a plain read
  // would hang the test here. The old file has to go first, as `mkfifo` fails on a path that
  // exists.
  ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_FALSE(device.GPSCheck()) << "no wait for a writer";
}

TEST(DesktopDevice, OpensOnlyWebPages) {
  const std::pair<const char*, bool> addresses[] = {
      {"https://example.org/a?b=c", true}, {"http://127.0.0.1:8/", true},  {"", false},
      {"file:///etc/passwd", false},       {"javascript:alert(1)", false}, {"https://a/ b", false},
      {"https://a/\n; rm -rf ~", false},   {"HTTPS-like://a", false},
  };
  for (const auto& [address, opened] : addresses)
    EXPECT_EQ(is_web_address(address), opened) << address;
}

}  // namespace
}  // namespace tarnwick
