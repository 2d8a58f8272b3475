/*
 * Checks a downloaded archive as a whole before a single clip is written. `install_voice_pack`
 * unpacks it under size limits, then tests each entry's name, its playability and that no name
 * comes twice, and last the room all voices would take. Only then does `put_in_place` write drafts
 * and rename them. `remove_voice_leftovers` finds what an interrupted run left by the same names
 * and the same clip test.
 */
#include "title/voice_pack.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "base/files.h"
#include "platform/voice_clip.h"
#include "platform/zip_archive.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kClipFolder = "voice/";
constexpr std::string_view kClipEnding = ".mp3";
constexpr std::string_view kDraftEnding = ".new";
constexpr std::string_view kArchive = "voice.zip";
constexpr size_t kLongestId = 64;

/// A baked pack has at most 64 entries.
constexpr ZipLimits kPackLimits{
    .entries = 500, .bytes_per_entry = kMostVoiceClipBytes, .bytes_in_all = kMostVoicePackBytes};

bool is_id_letter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
}

/// A clip's file name in the folder, "<id>.mp3": it can neither leave the folder nor be one of the
/// store's files.
bool is_clip_file(std::string_view name) {
  // "a1-b.mp3" passes; ".mp3" fails for its empty id, and "../x.mp3" because neither a dot nor a
  // slash is an id letter.
  if (!name.ends_with(kClipEnding)) return false;
  name.remove_suffix(kClipEnding.size());
  return !name.empty() && name.size() <= kLongestId && std::ranges::all_of(name, is_id_letter);
}

/// The clip's file name, or empty if the entry is no clip.
std::string_view clip_file(std::string_view entry) {
  // "voice/a1.mp3" gives "a1.mp3", while "voice/sub/a1.mp3" gives nothing because of the second
  // slash. The answer points into `entry` and lives no longer than it.
  if (!entry.starts_with(kClipFolder)) return {};
  entry.remove_prefix(kClipFolder.size());
  return is_clip_file(entry) ? entry : std::string_view{};
}

base::Result<std::vector<ZipEntry>> unzip(std::string_view archive, const std::string& folder) {
  // `read_zip` is given a path, so the archive goes to disk first. It is removed whether or not
  // reading it worked.
  const std::string temporary = folder + std::string(kArchive);
  if (const base::Status written = base::write_file(temporary, archive); !written) {
    return written.error();
  }
  auto entries = read_zip(temporary, kPackLimits);
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return entries;
}

/// The bytes of the clips in `folder` that are not named in `replaced`.
size_t bytes_of_other_clips(const std::string& folder, const std::set<std::string>& replaced) {
  size_t bytes = 0;
  std::error_code error;
  for (fs::directory_iterator file(folder, error), end; !error && file != end;
       file.increment(error)) {
    const std::string name = file->path().filename();
    // Clips about to be replaced are left out, as the pack's own bytes count for them. With 10 MB
    // in the folder and a 1 MB clip replaced by one of 2 MB, the sum checked is 9 + 2 = 11 MB.
    if (!is_clip_file(name) || replaced.contains(name)) continue;
    std::error_code unknown;
    if (file->is_regular_file(unknown)) bytes += file->file_size(unknown);
  }
  return bytes;
}

/// Writes every clip beside its place, and only when all are written moves them into it: a full
/// disk leaves the old clips as they were.
base::Status put_in_place(const std::vector<ZipEntry>& clips, const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> drafts;  // (draft, clip)
  base::Status status = base::kOk;
  for (const ZipEntry& clip : clips) {
    const std::string path = folder + std::string(clip_file(clip.name));
    const auto draft = base::write_new_file(path, clip.bytes);
    if (!draft) {
      status = draft.error();
      break;
    }
    drafts.emplace_back(*draft, path);
  }
  // If a write failed, `status` already holds the error, and this loop only deletes the drafts
  // made so far. Otherwise it renames each draft to its clip.
  for (const auto& [draft, path] : drafts) {
    std::error_code error;
    if (status) fs::rename(draft, path, error);
    if (error) status = base::Error{path + ": " + error.message()};
    if (!status) fs::remove(draft, error);
  }
  return status;
}

}  // namespace

base::Status install_voice_pack(std::string_view archive, const std::string& folder) {
  auto clips = unzip(archive, folder);
  if (!clips) return clips.error();
  // The archive's entry for the folder itself is no clip and would get the whole pack refused. It
  // goes before the test for emptiness, so a pack with nothing else counts as empty.
  std::erase_if(*clips, [](const ZipEntry& entry) { return entry.name == kClipFolder; });
  if (clips->empty()) return base::Error{"the pack holds no clip"};
  std::set<std::string> names;
  size_t pack_bytes = 0;
  for (const ZipEntry& clip : *clips) {
    if (clip_file(clip.name).empty()) {
      return base::Error{"the pack holds something other than clips"};
    }
    if (const auto seconds = voice_clip_seconds(clip.bytes); !seconds) {
      return base::Error{clip.name + ": " + seconds.error().message};
    }
    if (!names.emplace(clip_file(clip.name)).second) {
      return base::Error{clip.name + " is in the pack twice"};
    }
    pack_bytes += clip.bytes.size();
  }
  // Has to wait for the end of the loop: until `names` is complete, clips about to be replaced
  // would be counted as staying.
  if (bytes_of_other_clips(folder, names) + pack_bytes > kMostVoiceBytes) {
    return base::Error{fmt::format("the voices would take more than {} MB", kMostVoiceBytes >> 20)};
  }
  return put_in_place(*clips, folder);
}

void remove_voice_leftovers(const std::string& folder) {
  std::error_code error;
  // Collected first and removed after the walk, because a directory iterator does not promise what
  // it shows once entries vanish under it.
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator file(folder, error), end; !error && file != end;
       file.increment(error)) {
    const std::string file_name = file->path().filename();
    std::string_view name = file_name;
    if (name == kArchive) leftovers.push_back(file->path());
    // "voice.zip.new" and "a1.mp3.new" go, as does "voice.zip" above; "a1.mp3" and "notes.new"
    // stay.
    if (!name.ends_with(kDraftEnding)) continue;
    name.remove_suffix(kDraftEnding.size());
    if (name == kArchive || is_clip_file(name)) leftovers.push_back(file->path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

}  // namespace tarnwick
