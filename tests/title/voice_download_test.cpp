/*
 * Drives the title's voice download from the tap on Yes to the clips on disk, against a loopback
 * server whose answers are built here as real zip archives. The fixture sets how many packs count
 * as installed, shows the title and taps; the tests then wait for the requests and compare three
 * things: the files in the writable folder, the stored count and the alerts. The last three tests
 * do without that fixture: two call `install_voice_pack` directly on a folder of their own, and
 * one restarts the game over leftover files.
 */
#include "title/voice_download.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <fstream>
#include <map>

#include "base/files.h"
#include "core/keys.h"
#include "drive/player.h"
#include "platform/voice_clip.h"
#include "support/disk_faults.h"
#include "support/loopback_server.h"
#include "support/mutations.h"
#include "support/voice_clips.h"
#include "title/voice_pack.h"
#include "title_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Files = std::map<std::string, std::string>;
using Reply = LoopbackServer::Reply;

/// Uncompressed unless asked, so that a test can find a file's bytes and damage them.
std::string zipped(const Files& files, zip_int32_t compression = ZIP_CM_STORE) {
  const base::TemporaryFolder folder;
  const auto path = folder.path() / "pack.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    // The last argument, 0, leaves the bytes with `files`, and libzip reads them no earlier than
    // zip_close. The loop therefore binds by reference: a copy made for one turn of it would be
    // gone by then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), compression,
                             0);
  }
  zip_close(archive);
  return *base::read_file(path);
}

// The map sorts by name, so that ElementsAre can list files in a fixed order, which a directory
// iterator does not promise. Folders are left out, and a link to a regular file counts as a file
// with its target's bytes.
Files files_in(const std::string& folder) {
  Files files;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.is_regular_file()) files[file.path().filename()] = *base::read_file(file);
  }
  return files;
}

const std::string kClip = silent_clip(1);

// Names the clip after the pack asked for, so that the files on disk tell which packs came:
// "/voice/kelpmoor/voice86.zip" has the stem "voice86" and yields "voice86-a_1.mp3".
Reply good_pack(const LoopbackServer::Request& request) {
  const std::string id = std::filesystem::path(request.path).stem();
  return {200, zipped({{"voice/", ""}, {"voice/" + id + "-a_1.mp3", kClip}})};
}

class VoiceDownloadTest : public TitleFixture {
 protected:
  // The address and the count are set before the title is shown, because the title decides by the
  // count whether to offer the download at all. `installed` is also the number of the first pack
  // fetched.
  void start_download(const LoopbackServer& server, int installed) {
    player.settings.voice_server = server.address();
    store.set(key::sound_data_version, installed);
    pass_language();
    // Without a tick, so that no answer can arrive before the test goes on.
    player.press(player.buttons("btn_yes.png").at(0)->screen_box().centre());
    player.release();
  }

  // Includes an archive or half-written file that a download left behind, so an exact match also
  // proves that it tidied up.
  Files written_files() const { return files_in(player.platform.writable_folder); }
};

TEST_F(VoiceDownloadTest, FetchesTheMissingPacksAndNeverAsksAgain) {
  const LoopbackServer server(good_pack);
  start_download(server, 86);
  // With 86 packs installed, voice86, voice87 and voice88 are missing, so the first one done shows
  // 1/3 and fills the bar to 100 / 3 = 33.3 percent.
  ASSERT_TRUE(player.wait_until([&] { return player.sees_text("1/3"); }, 60));
  engine::for_each_shown<engine::ProgressBar>(
      player.scene(), [](const auto& bar) { EXPECT_NEAR(bar.percent(), 33.3, 0.1); });
  finish_requests();

  EXPECT_TRUE(player.sees_button("title_newgame.png"));
  EXPECT_EQ(server.requests().at(0).path, "/voice/kelpmoor/voice86.zip");
  EXPECT_THAT(written_files(),
              ElementsAre(Pair("voice86-a_1.mp3", kClip), Pair("voice87-a_1.mp3", kClip),
                          Pair("voice88-a_1.mp3", kClip)));
  // A count above the number of packs must count as complete too, not just an equal one.
  for (const int installed : {kVoicePacks, kVoicePacks + 1}) {
    store.set(key::sound_data_version, installed);
    pass_language();
    EXPECT_TRUE(player.sees_button("title_newgame.png"));
  }
}

TEST_F(VoiceDownloadTest, LocalPacksStandInForTheServer) {
  const base::TemporaryFolder packs;
  ASSERT_TRUE(base::write_file(packs.path() / "voice/kelpmoor/voice88.zip",
                               zipped({{"voice/p1.mp3", kClip}})));
  // Takes the place of the server's address, hence the slash at the end; below it the folders are
  // the same as in the server's paths. Starting at 88 leaves a single pack to supply.
  player.platform.local_voice_packs = "file://" + packs.path().string() + "/";
  store.set(key::sound_data_version, 88);
  pass_language();
  player.push("btn_yes.png");
  finish_requests();
  EXPECT_EQ(store.get(key::sound_data_version), kVoicePacks);
}

TEST_F(VoiceDownloadTest, ABadPackChangesNothing) {
  // Puts a sound a.mp3 next to the bad entry. Were clips installed one by one as they are checked,
  // it could replace the old a.mp3 before the bad one is met.
  const auto beside_a_clip = [](const std::string& name, const std::string& bytes = kClip) {
    return Reply{200, zipped({{"voice/a.mp3", kClip}, {name, bytes}})};
  };
  Reply damaged = beside_a_clip("voice/b.mp3", kClip + "INTACT" + silent_frame());
  // Both words have six letters, so every size and offset in the archive still holds and the
  // entry's checksum is what gives the damage away. This needs the entry stored uncompressed, or
  // the word could not be found.
  damaged.body.replace(damaged.body.find("INTACT"), 6, "BROKEN");
  // Clips of the longest length, which come to more than a pack may hold.
  Files too_many;
  const std::string longest = silent_clip(kMostVoiceClipSeconds - 1);
  // Stops at the first total above the bound: with a bound of 10 and clips of 3, it would go on at
  // 9 and end with four clips, 12 in all. Each clip is within its own limits, so the sum alone is
  // at fault.
  while (too_many.size() * longest.size() <= kMostVoicePackBytes) {
    too_many["voice/" + std::to_string(too_many.size()) + ".mp3"] = longest;
  }
  const std::string cut_short = kClip.substr(0, kClip.size() - 1);
  // The first body is a pack that could be installed, so its status of 404 must be enough to
  // refuse it.
  const Reply replies[] = {
      {404, zipped({{"voice/a.mp3", kClip}})},
      {200, "<html>Moved</html>"},
      {200, ""},
      {200, zipped({{"voice/", ""}})},
      damaged,
      beside_a_clip("voice/../outside.mp3"),
      beside_a_clip("voice/store.sqlite"),
      beside_a_clip("voice/sub/b.mp3"),
      beside_a_clip("voice/.mp3"),
      beside_a_clip("b.mp3"),
      beside_a_clip("voice/b.mp3", ""),
      // Only an MP3 is a clip, and only one that is whole, short and small.
      beside_a_clip("voice/b.mp3", "clip"),
      beside_a_clip("voice/b.mp3", flac_file()),
      beside_a_clip("voice/b.mp3", wav_file(100)),
      beside_a_clip("voice/b.mp3", cut_short),
      beside_a_clip("voice/b.mp3", silent_clip(kMostVoiceClipSeconds + 1)),
      beside_a_clip("voice/b.mp3", std::string(9 << 20, 'x')),
      {200, zipped(too_many)},
  };
  ASSERT_TRUE(base::write_file(player.platform.writable_folder + "a.mp3", "old"));

  for (const Reply& reply : replies) {
    SCOPED_TRACE(&reply - replies);
    const LoopbackServer server([&](const auto&) { return reply; });
    player.device.alerts.clear();
    start_download(server, 5);
    finish_requests();
    EXPECT_THAT(player.device.alerts, ElementsAre(testing::FieldsAre("Error", "Download Failed")));
    EXPECT_THAT(written_files(), ElementsAre(Pair("a.mp3", "old")));
    EXPECT_EQ(store.get(key::sound_data_version), 5);
    EXPECT_TRUE(player.sees_button("btn_skip.png"));
  }
}

TEST_F(VoiceDownloadTest, APackThatCannotBeWrittenDoesNotCount) {
  // A folder that is not empty stands under the clip's name, so a file can be neither written nor
  // renamed over it. `written_files` passes over folders and should find nothing.
  std::filesystem::create_directories(player.platform.writable_folder + "voice0-a_1.mp3/full");
  const LoopbackServer server(good_pack);
  start_download(server, 0);
  finish_requests();
  EXPECT_EQ(player.device.alerts.size(), 1);
  EXPECT_EQ(store.get(key::sound_data_version), 0);
  EXPECT_THAT(written_files(), ElementsAre());
}

TEST_F(VoiceDownloadTest, OnAFullDiskTheDownloadFailsAndTheOldClipsStay) {
  // The archive and its first clip fit, and the second clip, which packs small, does not.
  const std::string long_clip = silent_clip(30);
  const Reply pack{200,
                   zipped({{"voice/a.mp3", kClip}, {"voice/b.mp3", long_clip}}, ZIP_CM_DEFLATE)};
  ASSERT_LT(pack.body.size(), long_clip.size() / 2);
  const LoopbackServer server([&](const auto&) { return pack; });
  ASSERT_TRUE(base::write_file(player.platform.writable_folder + "a.mp3", "old"));
  {
    // The larger of the two sizes, not their sum, as the limit holds for each file by itself. The
    // assertion above keeps the archive well below the long clip, which therefore exceeds the
    // limit.
    const FileSizeLimit full_disk(std::max(pack.body.size(), kClip.size()));
    start_download(server, 5);
    finish_requests();
  }
  EXPECT_THAT(player.device.alerts, ElementsAre(testing::FieldsAre("Error", "Download Failed")));
  EXPECT_THAT(written_files(), ElementsAre(Pair("a.mp3", "old")));
  EXPECT_EQ(store.get(key::sound_data_version), 5);
}

TEST_F(VoiceDownloadTest, AfterSkipThePackOnItsWayIsUnpackedButNotCounted) {
  const LoopbackServer server(good_pack);
  start_download(server, 0);
  // Again without a tick, so that Skip comes before the answer to the first request. One file at
  // the end shows that no further pack was asked for.
  player.press(player.buttons("btn_skip.png").at(0)->screen_box().centre());
  player.release();
  EXPECT_TRUE(player.sees_button("title_newgame.png"));
  finish_requests();
  EXPECT_EQ(written_files().size(), 1);
  EXPECT_EQ(store.get(key::sound_data_version), 0);
}

TEST_F(VoiceDownloadTest, AnAnswerForATitleThatIsGoneIsDropped) {
  const LoopbackServer server(good_pack);
  // Without a fade the title goes at once; a fade of 60 seconds leaves time for the answer to
  // arrive while the change of scene is still under way.
  for (const engine::Seconds fade : {0, 60}) {
    start_download(server, 0);
    player.game().router.go(SceneId::kDeveloperRoom, {fade});
    finish_requests();
    EXPECT_THAT(written_files(), ElementsAre());
    EXPECT_EQ(store.get(key::sound_data_version), 0);
  }
}

TEST_F(VoiceDownloadTest, NeverWritesThroughALinkPlantedInTheFolder) {
  const base::TemporaryFolder outside;
  const std::string folder = player.platform.writable_folder;
  // The names that a download writes to: the archive in progress, the finished clip, and the clip
  // in progress.
  for (const std::string planted : {"voice.zip.new", "voice88-a_1.mp3", "voice88-a_1.mp3.new"}) {
    ASSERT_TRUE(base::write_file(outside.path() / planted, "outside"));
    std::filesystem::create_symlink(outside.path() / planted, folder + planted);
  }
  const LoopbackServer server(good_pack);
  start_download(server, 88);
  finish_requests();

  EXPECT_EQ(store.get(key::sound_data_version), kVoicePacks);
  EXPECT_THAT(files_in(outside.path()),
              ElementsAre(Pair("voice.zip.new", "outside"), Pair("voice88-a_1.mp3", "outside"),
                          Pair("voice88-a_1.mp3.new", "outside")));
  // Reading through a link would give the same bytes as a file, so the link itself has to be ruled
  // out. The exact list after it shows that the other two links are gone as well.
  EXPECT_FALSE(std::filesystem::is_symlink(folder + "voice88-a_1.mp3"));
  EXPECT_THAT(written_files(), ElementsAre(Pair("voice88-a_1.mp3", kClip)));
}

TEST(VoicePack, AllPacksTogetherStayWithinTheirBound) {
  const base::TemporaryFolder folder;
  const std::string path = folder.path().string() + "/";
  // A clip file of the size that an older game might have left; sparse, so it costs no disk.
  std::ofstream(path + "filler.mp3").close();
  // Leaves room for exactly one clip, so the first install brings the total to the bound itself,
  // which is still allowed. Counting the replaced clip twice would make the second install fail.
  std::filesystem::resize_file(path + "filler.mp3", kMostVoiceBytes - kClip.size());

  EXPECT_TRUE(install_voice_pack(zipped({{"voice/p1.mp3", kClip}}), path));
  // Installing it again replaces its clips, which leaves the total as it was.
  EXPECT_TRUE(install_voice_pack(zipped({{"voice/p1.mp3", kClip}}), path));
  const base::Status beyond = install_voice_pack(zipped({{"voice/p2.mp3", kClip}}), path);
  EXPECT_FALSE(beyond);
  EXPECT_FALSE(std::filesystem::exists(path + "p2.mp3"));
}

TEST(VoicePack, TheLeftoversOfAKilledDownloadGoAtTheNextStart) {
  drive::Player player;
  const std::string folder = player.platform.writable_folder;
  const char* const leftovers[] = {"voice.zip", "voice.zip.new", "p1.mp3.new"};
  // Near misses of the leftovers' names: a finished clip, a ".new" that belongs to no clip or
  // archive, and a clip's ".new" that is not at the end of the name.
  const char* const kept[] = {"p1.mp3", "notes.new", "p1.mp3.new.txt"};
  for (const char* name : leftovers) ASSERT_TRUE(base::write_file(folder + name, "left"));
  for (const char* name : kept) ASSERT_TRUE(base::write_file(folder + name, "kept"));
  player.restart();
  EXPECT_THAT(files_in(folder), ElementsAre(Pair("notes.new", "kept"), Pair("p1.mp3", "kept"),
                                            Pair("p1.mp3.new.txt", "kept")));
}

TEST(VoicePack, AMutatedPackIsInstalledWhollyOrTouchesNothing) {
  const std::string clip = silent_clip(0.2);
  const std::string pack = zipped({{"voice/", ""},
                                   {"voice/p1.mp3", clip},
                                   {"voice/p2.mp3", kClip},
                                   {"voice/p3-a_1.mp3", clip + clip}});
  // A fixed seed repeats the same mutations in each run, so the trial number in a failure is
  // enough to find it again.
  base::Random random(12);
  int installed = 0;
  constexpr int kTrials = 600;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    const base::TemporaryFolder folder;
    const std::string path = folder.path().string() + "/";
    ASSERT_TRUE(base::write_file(path + "p1.mp3", "old"));
    const base::Status status = install_voice_pack(mutated(pack, random), path);
    const Files after = files_in(path);
    if (!status) {
      EXPECT_FALSE(status.error().message.empty());
      EXPECT_THAT(after, ElementsAre(Pair("p1.mp3", "old")));
      continue;
    }
    ++installed;
    // A damaged name may still be a clip's; damaged bytes never are.
    EXPECT_EQ(after.size(), 3);
    for (const auto& [name, bytes] : after) {
      EXPECT_THAT(bytes, testing::AnyOf(clip, kClip, clip + clip)) << name;
    }
  }
  // Guards against a test that proves nothing: at least one mutated pack must install and more
  // than half must be refused, so that both branches above are exercised.
  EXPECT_GT(installed, 0);
  EXPECT_LT(installed, kTrials / 2);
}

}  // namespace
}  // namespace tarnwick
