// Voice clips as the game bakes them, and files that only pretend to be clips.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace tarnwick {

/// One MPEG-2 layer III frame of 576 samples at 22,050 Hz, 24 kbit/s, mono, holding silence: 78
/// bytes, as the baked clips are made of.
inline std::string silent_frame() {
  constexpr size_t kFrameBytes = 78;
  std::string frame(kFrameBytes, '\0');
  frame.replace(0, 4, "\xFF\xF3\x30\xC0");
  return frame;
}

inline constexpr double kFrameSeconds = 576.0 / 22050;

/// A clip of silence of about `seconds`.
inline std::string silent_clip(double seconds) {
  std::string clip;
  for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
    clip += silent_frame();
  }
  return clip;
}

/// The start of a FLAC file: its mark and the block that gives its rate and length.
inline std::string flac_file() {
  constexpr size_t kStreamFacts = 34;
  return std::string("fLaC\x80\x00\x00\x22", 8) + std::string(kStreamFacts, '\x01');
}

/// A WAV file of `samples` 16-bit mono samples of silence at 22,050 Hz.
inline std::string wav_file(std::uint32_t samples) {
  const auto word = [](std::uint32_t value, int bytes) {
    std::string out;
    for (int index = 0; index < bytes; ++index) out += static_cast<char>(value >> (8 * index));
    return out;
  };
  constexpr std::uint32_t kRate = 22050;
  const std::uint32_t data = samples * 2;
  return "RIFF" + word(36 + data, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) +
         word(kRate, 4) + word(kRate * 2, 4) + word(2, 2) + word(16, 2) + "data" + word(data, 4) +
         std::string(data, '\0');
}

}  // namespace tarnwick
