#include "title/voice_pack.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/files.h"
#include "platform/zip_archive.h"

namespace tarnwick {
namespace {

constexpr std::string_view kClipFolder = "voice/";
constexpr std::string_view kClipEnding = ".mp3";
constexpr size_t kLongestId = 64;

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr ZipLimits kPackLimits{
    .entries = 10'000, .bytes_per_entry = 8 * kMegabyte, .bytes_in_all = 64 * kMegabyte};

bool is_id_letter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
}

/// Such a name can neither leave the folder nor be one of the store's files.
bool is_clip_name(std::string_view name) {
  if (!name.starts_with(kClipFolder) || !name.ends_with(kClipEnding)) return false;
  name.remove_prefix(kClipFolder.size());
  name.remove_suffix(kClipEnding.size());
  return !name.empty() && name.size() <= kLongestId && std::ranges::all_of(name, is_id_letter);
}

base::Result<std::vector<ZipEntry>> unzip(std::string_view archive, const std::string& folder) {
  const std::string temporary = folder + "voice.zip";
  if (const base::Status written = base::write_file(temporary, archive); !written) {
    return written.error();
  }
  auto entries = read_zip(temporary, kPackLimits);
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return entries;
}

}  // namespace

base::Status install_voice_pack(std::string_view archive, const std::string& folder) {
  auto clips = unzip(archive, folder);
  if (!clips) return clips.error();
  std::erase_if(*clips, [](const ZipEntry& entry) { return entry.name == kClipFolder; });
  if (clips->empty()) return base::Error{"the pack holds no clip"};
  for (const ZipEntry& clip : *clips) {
    if (!is_clip_name(clip.name)) return base::Error{"the pack holds something other than clips"};
    if (clip.bytes.empty()) return base::Error{clip.name + " is empty"};
  }

  for (const ZipEntry& clip : *clips) {
    const std::string path = folder + clip.name.substr(kClipFolder.size());
    if (base::Status written = base::write_file(path, clip.bytes); !written) return written;
  }
  return base::kOk;
}

}  // namespace tarnwick
