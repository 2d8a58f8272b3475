#include "platform/voice_clip.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <system_error>

namespace tarnwick {
namespace {

constexpr size_t kHeaderBytes = 4;
constexpr std::uint32_t kSync = 0x7FF;  ///< The eleven bits that open every frame.

enum class Version { k2_5 = 0, kReserved = 1, k2 = 2, k1 = 3 };
constexpr unsigned kLayer3 = 1;  ///< As the header writes it: 3 is layer I.

/// In kbit/s, by the header's index; 0 is "free format", which gives no frame size.
constexpr std::array<int, 15> kBitRatesMpeg1 = {0,   32,  40,  48,  56,  64,  80, 96,
                                                112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kBitRatesMpeg2 = {0,  8,  16, 24,  32,  40,  48, 56,
                                                64, 80, 96, 112, 128, 144, 160};
/// In Hz, by the header's index, for MPEG 1; MPEG 2 halves them and MPEG 2.5 quarters them.
constexpr std::array<int, 3> kSampleRatesMpeg1 = {44100, 48000, 32000};

struct Frame {
  Version version;
  int sample_rate;  ///< Hz.
  size_t bytes;     ///< With its header.
  int samples;      ///< Per channel.
};

std::optional<Frame> frame_at(std::string_view bytes, size_t at) {
  if (bytes.size() - at < kHeaderBytes) return std::nullopt;
  std::uint32_t header = 0;
  for (size_t index = 0; index < kHeaderBytes; ++index) {
    header = header << 8 | static_cast<unsigned char>(bytes[at + index]);
  }
  const auto version = static_cast<Version>(header >> 19 & 3);
  const unsigned layer = header >> 17 & 3;
  const unsigned rate_index = header >> 12 & 15;
  const unsigned sample_rate_index = header >> 10 & 3;
  const unsigned padding = header >> 9 & 1;
  if (header >> 21 != kSync || version == Version::kReserved || layer != kLayer3 ||
      rate_index == 0 || rate_index >= kBitRatesMpeg1.size() ||
      sample_rate_index >= kSampleRatesMpeg1.size()) {
    return std::nullopt;
  }
  const bool mpeg1 = version == Version::k1;
  const int divisor = mpeg1 ? 1 : version == Version::k2 ? 2 : 4;
  const int sample_rate = kSampleRatesMpeg1[sample_rate_index] / divisor;
  const int kilobits = (mpeg1 ? kBitRatesMpeg1 : kBitRatesMpeg2)[rate_index];
  // A layer III frame holds 1152 samples in MPEG 1 and 576 in the later ones; a byte is 8 bits.
  const int samples = mpeg1 ? 1152 : 576;
  const auto size = static_cast<size_t>(samples / 8 * kilobits * 1000 / sample_rate) + padding;
  return Frame{version, sample_rate, size, samples};
}

base::Error errno_error(const std::string& path) {
  return {fmt::format("{}: {}", path, std::generic_category().message(errno))};
}

}  // namespace

base::Result<double> voice_clip_seconds(std::string_view bytes) {
  if (bytes.size() > kMostVoiceClipBytes) {
    return base::Error{fmt::format("the clip is larger than {} bytes", kMostVoiceClipBytes)};
  }
  const std::optional<Frame> first = frame_at(bytes, 0);
  if (!first) return base::Error{"the clip is not an MP3 file"};
  double seconds = 0;
  for (size_t at = 0; at < bytes.size();) {
    const std::optional<Frame> frame = frame_at(bytes, at);
    if (!frame || frame->version != first->version || frame->sample_rate != first->sample_rate ||
        frame->bytes > bytes.size() - at) {
      return base::Error{fmt::format("the clip is damaged at byte {}", at)};
    }
    seconds += static_cast<double>(frame->samples) / frame->sample_rate;
    if (seconds > kMostVoiceClipSeconds) {
      return base::Error{fmt::format("the clip is longer than {} s", kMostVoiceClipSeconds)};
    }
    at += frame->bytes;
  }
  return seconds;
}

base::Result<std::string> read_voice_clip(const std::string& path) {
  // Not a link: whatever it points to was not put there by the download.
  const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return errno_error(path);
  base::Result<std::string> result = base::Error{path + ": not a clip of the game"};
  struct stat about {};
  if (fstat(file, &about) == 0 && S_ISREG(about.st_mode) &&
      static_cast<size_t>(about.st_size) <= kMostVoiceClipBytes) {
    // One byte more than it holds, to read up to its end.
    std::string bytes(static_cast<size_t>(about.st_size) + 1, '\0');
    size_t count = 0;
    std::optional<base::Error> failure;
    while (count < bytes.size()) {
      const ssize_t read_now = read(file, bytes.data() + count, bytes.size() - count);
      if (read_now < 0 && errno == EINTR) continue;
      if (read_now < 0) failure = errno_error(path);
      if (read_now <= 0) break;
      count += static_cast<size_t>(read_now);
    }
    bytes.resize(count);
    if (failure) {
      result = *failure;
    } else if (const auto seconds = voice_clip_seconds(bytes); !seconds) {
      result = base::Error{path + ": " + seconds.error().message};
    } else {
      result = std::move(bytes);
    }
  }
  close(file);
  return result;
}

}  // namespace tarnwick
