/*
 * Follows spoken lines from script to sound. The first test checks the words, the second bakes
 * packs below a temporary folder, has the player download them from the title, and plays them by
 * id. bake_packs hands over a file address that must be in the platform settings before the player
 * restarts.
 */
#include "bake/voices/voices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "bake/audio/codec.h"
#include "bake/process.h"
#include "bake/voices/speech.h"
#include "base/data.h"
#include "base/files.h"
#include "core/common.h"
#include "core/keys.h"
#include "drive/player.h"

namespace bake {
namespace {

TEST(Voices, LinesAreJoinedCorrectedAndCast) {
  const Speech speech(Folders::of_this_build());
  // Spaces and the line break vanish, and a place name is respelt by its reading.
  EXPECT_EQ(speech.script_of({"p0001", "長面まで、  \nあと少し。"}).words,
            "ナガツラまで、あと少し。");
  // Marks alone leave no words.
  EXPECT_EQ(speech.script_of({"l0001", "……っ！"}).words, "");
  // The text is ordinary, so it is the id that is refused.
  EXPECT_THROW((void)speech.script_of({"z0001", "だれ？"}), base::DataError);
}

/// Bakes below `root` and answers the address of the packs. The models are fetched once per build.
std::string bake_packs(const std::vector<SpokenLine>& lines, const std::filesystem::path& root) {
  Folders folders = Folders::of_this_build();
  run_program({folders.source / "tools/install-voices"});
  // This reads the build's own assets path, so it must come before that path is replaced below.
  create_directory_symlink(folders.assets.parent_path() / "voice-models", root / "voice-models");
  folders.assets = root / "assets";
  Report report;
  bake_voices(lines, folders, report);
  EXPECT_THAT(report.problems(), testing::IsEmpty());
  return "file://" + (folders.assets / "voice-packs/").string();
}

TEST(Voices, AreSpokenPackedDownloadedByTheTitleAndPlayed) {
  const std::vector<std::string> ids = {"p0001", "l0063-1", "d0001", "m0001", "k0001", "qm1_1"};
  std::vector<SpokenLine> lines;
  // All ids speak one sentence, so clips can differ only by who speaks.
  for (const std::string& id : ids) lines.push_back({id, "灯りをつけよう。"});
  const base::TemporaryFolder root;
  drive::Player player;
  player.platform.local_voice_packs = bake_packs(lines, root.path());

  player.restart();
  player.tap_until([&] { return player.sees_button("lang_eng.png"); });
  player.push("lang_eng.png");
  player.push("btn_yes.png");
  ASSERT_TRUE(player.wait_until(
      [&] { return player.store.get(tarnwick::key::sound_data_version) == 89; }, 60));

  const auto play = [&](std::string_view id) {
    EXPECT_TRUE(tarnwick::Common(player.game()).voice_select(id)) << id;
    return decode(player.audio.voice);
  };
  EXPECT_TRUE(is_silent(play("se_muon")));
  std::set<std::vector<float>> voices;
  for (const std::string& id : ids) {
    const Wave clip = play(id);
    EXPECT_NEAR(clip.seconds(), 1.2, 0.5) << id;
    EXPECT_NEAR(loudness(clip, Measure::kWhole), -16, 2) << id;
    EXPECT_LT(peak(clip), 1) << id;
    // The insert fails if an earlier id gave exactly the same samples.
    EXPECT_TRUE(voices.insert(clip.samples).second) << id << " has another's voice";
  }
}

}  // namespace
}  // namespace bake
