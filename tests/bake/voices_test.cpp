#include "bake/voices/voices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bake/audio/codec.h"
#include "bake/voices/speech.h"
#include "base/data.h"
#include "base/files.h"
#include "platform/zip_archive.h"

namespace bake {
namespace {

TEST(Voices, LinesAreJoinedCorrectedAndCast) {
  const Speech speech(Folders::of_this_build());
  EXPECT_EQ(speech.script_of({"p0001", "長面まで、  \nあと少し。"}).words,
            "ナガツラまで、あと少し。");
  EXPECT_EQ(speech.script_of({"l0001", "……っ！"}).words, "");
  EXPECT_THROW((void)speech.script_of({"z0001", "だれ？"}), base::DataError);
}

/// Bakes into a folder of its own, with the models that tools/install-voices has fetched.
class VoicePacks : public testing::Test {
 protected:
  VoicePacks() {
    create_directory_symlink(folders_.assets.parent_path() / "voice-models",
                             root_.path() / "voice-models");
    folders_.assets = root_.path() / "assets";
  }

  void bake(const std::vector<SpokenLine>& lines) {
    Report report;
    bake_voices(lines, folders_, report);
    ASSERT_THAT(report.problems(), testing::IsEmpty());
  }

  base::TemporaryFolder root_;
  Folders folders_ = Folders::of_this_build();
};

TEST_F(VoicePacks, HoldEveryClipOnceAndEachCharacterSoundsDifferent) {
  std::vector<SpokenLine> lines = {{"se_muon", ""}};
  for (const char* id : {"p0001", "l0063-1", "d0001", "m0001", "k0001", "qm1_1"}) {
    lines.push_back({id, "灯りをつけよう。"});
  }
  ASSERT_NO_FATAL_FAILURE(bake(lines));

  std::multimap<std::string, std::string> entries;
  for (int pack = 0; pack < 89; ++pack) {
    const auto archive = tarnwick::read_zip(
        folders_.assets / fmt::format("voice-packs/voice/kelpmoor/voice{}.zip", pack),
        {500, 1 << 20, 1 << 20});
    ASSERT_TRUE(archive) << archive.error().message;
    for (const auto& [name, bytes] : *archive) {
      if (name != "voice/") entries.emplace(name, bytes);
    }
  }
  ASSERT_EQ(entries.size(), lines.size());

  std::set<std::string> different;
  for (const SpokenLine& line : lines) {
    const auto entry = entries.find("voice/" + line.id + ".mp3");
    ASSERT_NE(entry, entries.end()) << line.id;
    EXPECT_TRUE(different.insert(entry->second).second) << line.id;
    write(root_.path() / "clip.mp3", entry->second);
    const Wave clip = decode(root_.path() / "clip.mp3");
    EXPECT_EQ(is_silent(clip), line.japanese.empty()) << line.id;
    if (line.japanese.empty()) continue;
    EXPECT_NEAR(clip.seconds(), 1.2, 0.5) << line.id;
    EXPECT_NEAR(loudness(clip, Measure::kWhole), -16, 2) << line.id;
    EXPECT_LT(peak(clip), 1) << line.id;
  }
}

}  // namespace
}  // namespace bake
