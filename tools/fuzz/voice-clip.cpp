// Feeds bytes to the check that a voice clip passes before it is decoded: it must answer a length
// within the bounds or an error.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/voice_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto seconds = tarnwick::voice_clip_seconds(bytes);
  if (seconds && !(*seconds > 0 && *seconds <= tarnwick::kMostVoiceClipSeconds)) std::abort();
  return 0;
}
