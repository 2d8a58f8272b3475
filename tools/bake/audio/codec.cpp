/*
 * Encodes waves as MP3 with LAME and reads sound files through libsndfile. Samples are floats with
 * the channels interleaved, and a frame is one sample of each channel. Refused settings, failed
 * encoding and unreadable files end in base::DataError.
 */
#include "bake/audio/codec.h"

#include <fmt/core.h>
#include <lame/lame.h>
#include <sndfile.h>

#include <memory>
#include <mutex>

#include "base/data.h"

namespace bake {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder make_encoder(const Wave& wave, Quality quality) {
  constexpr int kVariableRateStep = 5;  // 0 is the best and largest, 9 the smallest.
  constexpr int kSpeechKilobits = 24;
  constexpr int kSpeechRate = 22050;
  // LAME fills tables that all encoders share while it sets one up.
  static std::mutex setting_up;
  // Held until the encoder is returned, which covers both lame_init and lame_init_params. The
  // encoding itself runs without the lock, so jobs can still do it side by side.
  const std::scoped_lock lock(setting_up);

  Encoder encoder(lame_init(), lame_close);
  lame_set_num_channels(encoder.get(), wave.channels);
  lame_set_in_samplerate(encoder.get(), wave.rate);
  if (quality == Quality::kFull) {
    lame_set_out_samplerate(encoder.get(), wave.rate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kVariableRateStep);
  } else {
    lame_set_out_samplerate(encoder.get(), kSpeechRate);
    lame_set_brate(encoder.get(), kSpeechKilobits);
  }
  // The settings take effect here, so all of them must be made before this call.
  if (lame_init_params(encoder.get()) < 0) throw base::DataError("LAME refuses its settings");
  return encoder;
}

}  // namespace

std::string encode_mp3(const Wave& wave, Quality quality) {
  const Encoder encoder = make_encoder(wave, quality);
  // The worst case that LAME's manual gives, and as much again for the flush.
  std::string mp3(wave.frames() * 5 / 4 + 2 * 7200, '\0');
  auto* const bytes = reinterpret_cast<unsigned char*>(mp3.data());
  const int room = static_cast<int>(mp3.size());
  const int frames = static_cast<int>(wave.frames());
  const float* const samples = wave.samples.data();

  // The interleaved call expects two channels, so mono takes the other one, with the same samples
  // passed for left and right. Both count frames, not single samples.
  int size =
      wave.channels == 1
          ? lame_encode_buffer_ieee_float(encoder.get(), samples, samples, frames, bytes, room)
          : lame_encode_buffer_interleaved_ieee_float(encoder.get(), samples, frames, bytes, room);
  if (size < 0) throw base::DataError(fmt::format("LAME failed with code {}", size));
  // The encoder still holds back its last frames; they go right behind the bytes written so far.
  size += lame_encode_flush(encoder.get(), bytes + size, room - size);
  // Overwrites the frame that LAME set aside at the front, so `size` does not change. It must
  // follow the flush, when the exact length is known.
  lame_get_lametag_frame(encoder.get(), bytes, mp3.size());
  mp3.resize(static_cast<size_t>(size));
  return mp3;
}

Wave decode(const std::filesystem::path& file) {
  SF_INFO format = {};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
      sf_open(file.c_str(), SFM_READ, &format), sf_close);
  if (!sound) throw base::DataError(fmt::format("{}: is missing or is no sound", file.string()));
  Wave wave = {format.channels, format.samplerate};
  wave.samples.resize(static_cast<size_t>(format.frames * format.channels));
  const sf_count_t frames = sf_readf_float(sound.get(), wave.samples.data(), format.frames);
  // The header's count of frames may be more than could be read, so the unread rest is cut off.
  wave.samples.resize(static_cast<size_t>(frames * format.channels));
  return wave;
}

}  // namespace bake
