// Feeds archives to the installation of a voice pack, into a folder that already holds a clip: the
// pack goes in whole, as clips that pass the check, or the folder stays as it was.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/voice_clip.h"
#include "title/voice_pack.h"

namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

constexpr std::string_view kOldClip = "old.mp3";

std::string folder_path() {
  static const base::TemporaryFolder scratch;
  return (scratch.path() / "voices").string() + "/";
}

Folder read_folder() {
  Folder files;
  for (const auto& file : fs::directory_iterator(folder_path())) {
    const auto bytes = base::read_regular_file(file.path(), std::size_t{8} << 20);
    files[file.path().filename()] = bytes ? *bytes : "?";
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = folder_path();
  fs::remove_all(folder);
  fs::create_directories(folder);
  // One frame of silence, as the baked clips are made of.
  std::string old_clip(78, '\0');
  old_clip.replace(0, 4, "\xFF\xF3\x30\xC0");
  if (!base::write_file(folder + std::string(kOldClip), old_clip)) std::abort();
  const Folder before = read_folder();

  const std::string_view archive(reinterpret_cast<const char*>(data), size);
  const base::Status installed = tarnwick::install_voice_pack(archive, folder);
  const Folder after = read_folder();
  if (!installed) {
    if (after != before) std::abort();
    return 0;
  }
  if (after.at(std::string(kOldClip)).empty()) std::abort();
  for (const auto& [name, bytes] : after) {
    if (!name.ends_with(".mp3") || !tarnwick::voice_clip_seconds(bytes)) std::abort();
  }
  return 0;
}
