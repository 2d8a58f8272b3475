// Installations whose map files are missing, damaged, without walls or laid out as links, as the
// title and play meet them.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "core/backup_document.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "engine/tmx.h"
#include "explore/walker.h"
#include "saved_places.h"
#include "support/loopback_server.h"
#include "support/map_files.h"
#include "title/backup_exchange.h"
#include "title/newgame.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// Where the build keeps the maps it baked.
fs::path baked_maps() { return base::program_folder() / "assets/maps"; }

/// How an installation's folder of maps holds the files that the build baked.
enum class Sharing {
  /// Files of its own, as a copy of the folder has them.
  kFiles,
  /// Links to the baked files, as a link farm or `cp -rs` lays them out.
  kLinks,
};

/// The baked assets with one map taken out, or in other bytes, as a damaged installation has them.
class AlteredInstallation {
 public:
  AlteredInstallation(const std::string& map, const std::optional<std::string>& bytes,
                      Sharing sharing = Sharing::kFiles)
      : sharing_(sharing) {
    const fs::path baked = base::program_folder() / "assets";
    for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
      if (entry.path().filename() != "maps") {
        fs::create_symlink(entry.path(), folder_.path() / entry.path().filename());
      }
    }
    fs::create_directory(folder_.path() / "maps");
    for (const fs::directory_entry& entry : fs::directory_iterator(baked_maps())) {
      if (entry.path().filename() != map) share(entry.path(), entry.path().filename());
    }
    if (bytes) {
      EXPECT_TRUE(base::write_file(folder_.path() / "maps" / map, *bytes));
    }
  }

  /// The baked assets as they are, shared so.
  explicit AlteredInstallation(Sharing sharing) : AlteredInstallation({}, std::nullopt, sharing) {}

  [[nodiscard]] std::string path() const { return folder_.path().string(); }

 private:
  /// The same file under another name in the folder of maps (or a copy where the two folders lie
  /// on different disks), or a link to it.
  void share(const fs::path& baked, const fs::path& name) const {
    const fs::path shared = folder_.path() / "maps" / name;
    if (sharing_ == Sharing::kLinks) return fs::create_symlink(baked, shared);
    std::error_code failed;
    fs::create_hard_link(baked, shared, failed);
    if (failed) fs::copy_file(baked, shared);
  }

  Sharing sharing_;
  base::TemporaryFolder folder_;
};

/// Launches the game again, in English, and waits on its title.
void launch_to_title(drive::Player& player) {
  player.restart();
  player.enter(SceneId::kTitle);
  player.wait(6.3);
  player.push("lang_eng.png");
}

/// Saves the game into `slot`, with the party at `place` and, out of the shrine room, `way_back`.
void save_at(drive::Player& player, int slot, const WayBack& place, const WayBack& way_back = {}) {
  Store& store = player.store;
  store.set(key::lastmap, place.map);
  store.set(key::start_pos, place.entry);
  store.set(key::posx, place.tile.x);
  store.set(key::posy, place.tile.y);
  set_way_back(store, way_back);
  ASSERT_TRUE(Common_data(player.game()).data_save(slot));
}

/// Fish Harbor at story 5.
constexpr std::string_view kFishHarborMap = "town3_4.tmx";

/// `map` without the last tile of its layer `layer`.
std::string cut_short(std::string map, std::string_view layer) {
  const size_t end = map.find("</data>", map.find(fmt::format(R"(name="{}")", layer)));
  const size_t last = map.rfind(',', end);
  return map.erase(last, end - last);
}

/// `map` without its layer `layer`.
std::string without_layer(std::string map, std::string_view layer) {
  const size_t start = map.rfind("<layer", map.find(fmt::format(R"(name="{}")", layer)));
  const std::string_view kEnd = "</layer>";
  return map.erase(start, map.find(kEnd, start) + kEnd.size() - start);
}

/// `map` with its layer `layer` put in a group of layers, as a tile editor saves it.
std::string in_group(std::string map, std::string_view layer) {
  const size_t start = map.rfind("<layer", map.find(fmt::format(R"(name="{}")", layer)));
  const std::string_view kEnd = "</layer>";
  map.insert(map.find(kEnd, start) + kEnd.size(), "</group>");
  return map.insert(start, R"(<group name="walls">)");
}

/// `map` with an empty layer named `layer` before its own, which then holds what it held.
std::string under_an_empty_layer(std::string map, std::string_view layer, size_t tiles) {
  const size_t start = map.rfind("<layer", map.find(fmt::format(R"(name="{}")", layer)));
  return map.insert(start, fmt::format(R"(<layer name="{}"><data encoding="base64" )"
                                       R"(compression="zlib">{}</data></layer>)",
                                       layer, packed_empty_tiles(tiles)));
}

TEST(DamagedInstallation, AMapThatCannotBeReadIsTheGamesFaultFromTheSlotsAndInPlay) {
  const std::string map(kFishHarborMap);
  const std::string sound = *base::read_file(baked_maps() / map);
  const auto size = engine::load_tmx((baked_maps() / map).string());
  ASSERT_TRUE(size);
  const std::string first_layer = sound.substr(
      sound.find("<layer"),
      sound.find("</layer>") + std::string_view("</layer>").size() - sound.find("<layer"));
  std::string extra_layers = sound;
  for (size_t copy = 0; copy < engine::kMostMapLayers; ++copy) {
    extra_layers.insert(extra_layers.find("<layer"), first_layer);
  }
  const std::string first_data =
      sound.substr(sound.find("<data"), sound.find("</data>") - sound.find("<data"));
  const std::pair<std::string_view, std::optional<std::string>> damaged[] = {
      {"missing", std::nullopt},
      {"a layer cut short", cut_short(sound, "ground")},
      {"the wall layer cut short", cut_short(sound, kWallLayer)},
      {"tiles of 96 px",
       replaced(sound, R"(tilewidth="48" tileheight="48")", R"(tilewidth="96" tileheight="96")")},
      // Data that a zlib stream holds, marked as packed in another way.
      {"an unknown compression",
       replaced(sound, first_data,
                R"(<data encoding="base64" compression="zstd">)" +
                    packed_empty_tiles(static_cast<size_t>(size->columns) * size->rows))},
      // A picture that is there, beside the maps that the build baked.
      {"a tileset's picture outside the folder",
       replaced(sound, R"(source="marks.png")",
                fmt::format(R"(source="{}")", (baked_maps() / "marks.png").string()))},
      {"more layers than a map may have", extra_layers},
      // As a tile editor saves a layer put in a group: the walls would be lost.
      {"the wall layer in a group", in_group(sound, kWallLayer)},
      // Only the first of two layers of one name would be looked up, and it blocks nothing.
      {"the walls in a second wall layer",
       under_an_empty_layer(sound, kWallLayer, static_cast<size_t>(size->columns) * size->rows)},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    const AlteredInstallation installation(map, bytes);
    drive::Player player(1, {}, installation.path());
    player.may_miss.insert(map);
    Store& store = player.store;
    // Saved on the quay of Fish Harbor, and in the shrine room there.
    player.new_game();
    store.set(key::story_flg, 5);
    save_at(player, 1, kFishHarbor);
    save_at(player, 2, {kShrineRoom, kShrineRoomEntry, kAboveTheStairs}, kFishHarbor);
    const std::string backup = write_backup_document(store, 1);
    launch_to_title(player);
    player.push("title_continue.png");
    EXPECT_EQ(player.labels("No Save").size(), 1U);
    for (int continued = 1; continued <= 2; ++continued) {
      player.push("save_btn.png", continued);
      expect_title_with_alert(player, kFilesAreDamaged);
    }

    // The same slots, restored from the server: the player is asked to reinstall the game.
    const LoopbackServer server([&](const auto&) { return LoopbackServer::Reply{200, backup}; });
    player.settings.voice_server = server.address();
    const StoreValues before = store.snapshot();
    player.scene_as<Newgame>().backup().number_box().set_text("1");
    player.scene_as<Newgame>().backup().PushBackUP(BackupExchange::Kind::kRestore);
    ASSERT_TRUE(player.wait_until([&] { return !player.http.busy(); }, 60));
    ASSERT_EQ(player.device.alerts.size(), 1U);
    EXPECT_THAT(player.device.alerts[0].message, testing::HasSubstr(kFilesAreDamaged));
    player.device.alerts.clear();
    EXPECT_TRUE(store.snapshot() == before);

    // In play, down the stairs of the shrine room to the quay.
    player.enter(MapKind::kTown, kShrineRoomEntry, kAboveTheStairs);
    set_way_back(store, kFishHarbor);
    player.step(Direction::kDown);
    expect_title_with_alert(player, kFilesAreDamaged);
    EXPECT_EQ(store.get(key::in_slot(key::lastmap, 1)), kFishHarbor.map);
    EXPECT_EQ(store.get(key::in_slot(key::lastmap, 2)), kShrineRoom);
  }
}

/// Saves a game on the quay of Fish Harbor, continues it in `installation`, which must take it
/// with no alert and restore its backup, and takes two steps to the right: where they end.
MapPoint two_steps_right_of_the_quay(const AlteredInstallation& installation) {
  drive::Player player(1, {}, installation.path());
  player.new_game();
  player.store.set(key::story_flg, 5);
  save_at(player, 1, kFishHarbor);
  const std::string backup = write_backup_document(player.store, 1);
  launch_to_title(player);
  player.push("title_continue.png");
  EXPECT_EQ(player.labels("No Save").size(), 2U);
  player.push("save_btn.png", 1);
  if (!player.wait_until([&] { return player.can_walk(); }, 5)) {
    ADD_FAILURE() << "the slot did not continue";
    return {};
  }
  EXPECT_TRUE(player.device.alerts.empty());
  EXPECT_EQ(player.leader(), kFishHarbor.tile);
  player.step(Direction::kRight, 2);
  EXPECT_TRUE(restore_backup_document(player.store, backup, player.game().router));
  return player.leader();
}

TEST(MapFiles, OnAMapWithoutAWallLayerASlotContinuesAndNothingBlocksAStep) {
  const std::string map(kFishHarborMap);
  // Two steps to the right of the quay's tile, the second onto a wall of the map as the game has
  // it.
  const MapPoint wall = stepped(kFishHarbor.tile, Direction::kRight, 2);
  const auto walls = engine::load_tmx((baked_maps() / map).string(), kWallLayer);
  ASSERT_TRUE(walls);
  ASSERT_TRUE(walls->blocks(kWallLayer, to_vec(wall)));
  const AlteredInstallation installation(
      map, without_layer(*base::read_file(baked_maps() / map), kWallLayer));
  EXPECT_EQ(two_steps_right_of_the_quay(installation), wall);
}

TEST(MapFiles, AnInstallationWhoseMapsAreLinksToFilesElsewhereContinuesASlotAndPlays) {
  // One step to the right of the quay's tile is free, and the next is a wall.
  const MapPoint free = stepped(kFishHarbor.tile, Direction::kRight, 1);
  const auto walls = engine::load_tmx((baked_maps() / kFishHarborMap).string(), kWallLayer);
  ASSERT_TRUE(walls);
  ASSERT_FALSE(walls->blocks(kWallLayer, to_vec(free)));
  ASSERT_TRUE(walls->blocks(kWallLayer, to_vec(stepped(free, Direction::kRight, 1))));
  const AlteredInstallation installation(Sharing::kLinks);
  ASSERT_TRUE(fs::is_symlink(fs::path(installation.path()) / "maps" / kFishHarborMap));
  // The walls are read: the second step is refused.
  EXPECT_EQ(two_steps_right_of_the_quay(installation), free);
}

TEST(DamagedInstallation, AMapLostAfterTheSlotsWereListedIsTheGamesFaultAsTheSlotLoads) {
  // Fish Harbor is whole while Continue lists and checks the slot, which reads its walls once,
  // and gone when the slot's town is built.
  const std::string map(kFishHarborMap);
  const AlteredInstallation installation(map, *base::read_file(baked_maps() / map));
  drive::Player player(1, {}, installation.path());
  player.may_miss.insert(map);
  player.new_game();
  player.store.set(key::story_flg, 5);
  save_at(player, 1, kFishHarbor);
  launch_to_title(player);
  player.push("title_continue.png");
  ASSERT_EQ(player.labels("No Save").size(), 2U);

  fs::remove(fs::path(installation.path()) / "maps" / map);
  player.push("save_btn.png", 1);
  expect_title_with_alert(player, kFilesAreDamaged);
  EXPECT_EQ(player.store.get(key::in_slot(key::lastmap, 1)), kFishHarbor.map);
}

}  // namespace
}  // namespace tarnwick
