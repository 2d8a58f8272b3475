/*
 * Checks which bytes pass as a voice clip, which files are read as one, and what the mixer then
 * plays. The clips are built frame by frame in memory, so each refused case differs from a good
 * clip in one known way. The tests go from the bytes alone, to files on disk, to playback through
 * SDL_mixer, where a temporary folder holds the files.
 */
#include "platform/voice_clip.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "bake/audio/codec.h"
#include "base/files.h"
#include "engine/assets.h"
#include "platform/mixer_audio.h"
#include "support/voice_clips.h"

namespace tarnwick {
namespace {

/// MPEG 1 layer III at 320 kbit/s and 44,100 Hz: 1044 bytes for 26 ms.
std::string loud_frame() {
  // A layer III frame at this rate is 144 * 320000 / 44100 = 1044.9 bytes, rounded down since the
  // frame has no padding byte.
  constexpr size_t kFrameBytes = 1044;
  std::string frame(kFrameBytes, '\0');
  frame.replace(0, 4, "\xFF\xFB\xE0\xC0");
  return frame;
}

TEST(VoiceClip, AClipAsTheBakerMakesItIsTakenWithItsLength) {
  bake::Wave line;
  line.resize(2.5);
  const auto seconds = voice_clip_seconds(bake::encode_mp3(line, bake::Quality::kSpeech));
  ASSERT_TRUE(seconds) << seconds.error().message;
  // LAME adds a frame for its tag and the encoder's delay.
  EXPECT_NEAR(*seconds, 2.5, 0.1);
  // silent_clip() rounds to whole frames, so its length may miss the asked one by half a frame;
  // one frame of tolerance covers that.
  EXPECT_NEAR(*voice_clip_seconds(silent_clip(kMostVoiceClipSeconds - 1)),
              kMostVoiceClipSeconds - 1, kFrameSeconds);
}

TEST(VoiceClip, OnlyAWholeShortSmallMp3IsAClip) {
  const std::string clip = silent_clip(1);
  std::string layer2 = silent_frame();
  // Changes the layer bits of the header's second byte from III to II; the version bits stay as
  // they were.
  layer2[1] = '\xF5';
  std::string other_rate = silent_frame();
  other_rate[2] = '\x34';  // 24,000 Hz
  std::string large;
  while (large.size() <= kMostVoiceClipBytes) large += loud_frame();
  // silent_clip(1) is 38 frames of 78 bytes, so the clip cut short ends in a frame of 77 bytes.
  const std::pair<const char*, std::string> refused[] = {
      {"empty", ""},
      {"text", "clip"},
      {"FLAC", flac_file()},
      {"WAV", wav_file(100)},
      {"cut short", clip.substr(0, clip.size() - 1)},
      {"with more after it", clip + "more"},
      {"layer II", layer2 + clip},
      {"of two rates", clip + other_rate},
      {"too long", silent_clip(kMostVoiceClipSeconds + 0.1)},
      {"too large", large},
  };
  for (const auto& [what, bytes] : refused) {
    EXPECT_FALSE(voice_clip_seconds(bytes)) << what;
  }
  // One frame less brings the large clip back within the limit, and it is accepted. That shows
  // that its size was the reason for the refusal, not its frames: about 1004 of them at 26.12 ms
  // give 26.2 s.
  EXPECT_NEAR(*voice_clip_seconds(large.substr(0, large.size() - loud_frame().size())), 26.2, 0.1);
}

TEST(VoiceClip, OnlyARegularFileIsReadAsAClip) {
  const base::TemporaryFolder folder;
  const std::string clip = silent_clip(1);
  const auto path = [&](const char* name) { return (folder.path() / name).string(); };
  ASSERT_TRUE(base::write_file(path("clip.mp3"), clip));
  std::filesystem::create_symlink(path("clip.mp3"), path("link.mp3"));
  // This device never ends, so a reader that followed the link and read to the end would not
  // return.
  std::filesystem::create_symlink("/dev/zero", path("zero.mp3"));
  // Opening a pipe for reading blocks until a writer comes, and none does here; a plain open would
  // hang the test.
  ASSERT_EQ(mkfifo(path("pipe.mp3").c_str(), 0600), 0);
  std::filesystem::create_directory(path("folder.mp3"));
  ASSERT_TRUE(base::write_file(path("large.mp3"), std::string(kMostVoiceClipBytes + 1, '\0')));

  EXPECT_EQ(*read_voice_clip(path("clip.mp3")), clip);
  for (const char* name :
       {"link.mp3", "zero.mp3", "pipe.mp3", "folder.mp3", "large.mp3", "missing.mp3"}) {
    EXPECT_FALSE(read_voice_clip(path(name))) << name;
  }
}

TEST(VoiceClip, TheMixerPlaysAClipButNothingThatMerelyBearsItsName) {
  // SDL looks at this variable when it opens the audio, so it must be set before the mixer is
  // made. The dummy driver needs no sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const base::TemporaryFolder folder;
  const std::string clip = (folder.path() / "clip.mp3").string();
  const std::string wave = (folder.path() / "wave.mp3").string();
  ASSERT_TRUE(base::write_file(clip, silent_clip(5)));
  ASSERT_TRUE(base::write_file(wave, wav_file(5 * 22050)));
  engine::Assets assets(folder.path(), [] { return "en"; });
  const auto audio = make_mixer_audio(assets);
  constexpr int kVoiceChannel = 0;

  // The refused file goes first, while the channel is still idle: after the clip, a busy channel
  // would say nothing about the wave. Both files last 5 s, long enough to be still playing when
  // checked.
  audio->VoiceSelect(wave, 1);
  EXPECT_EQ(Mix_Playing(kVoiceChannel), 0);
  audio->VoiceSelect(clip, 1);
  EXPECT_EQ(Mix_Playing(kVoiceChannel), 1);
}

}  // namespace
}  // namespace tarnwick
