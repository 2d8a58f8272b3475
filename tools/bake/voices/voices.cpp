#include "bake/voices/voices.h"

#include <zip.h>

#include <list>
#include <map>
#include <memory>

#include "bake/audio/codec.h"
#include "bake/jobs.h"
#include "bake/voices/speech.h"
#include "base/data.h"
#include "base/random.h"
#include "title/server.h"
#include "title/voice_download.h"

namespace bake {
namespace {

// 1 January 1980 as zip writes it. With one date, the same clips give the same archive.
constexpr zip_uint16_t kEntryDate = 1 << 5 | 1;
constexpr const char* kSilentClip = "se_muon";

/// By clip name.
using Pack = std::map<std::string, Utterance>;

std::uint64_t fingerprint(const Pack& pack) {
  std::uint64_t hash = base::hash("");
  for (const auto& [id, utterance] : pack) {
    hash = base::hash(id + utterance.words, hash);
    for (const std::string& option : utterance.options) hash = base::hash(option, hash);
  }
  return hash;
}

void write_pack(const Pack& pack, const Speech& speech, const std::filesystem::path& path) {
  create_directories(path.parent_path());
  int open_error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &open_error), zip_discard);
  if (archive == nullptr) {
    zip_error_t error;
    zip_error_init_with_code(&error, open_error);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw base::DataError(fmt::format("{}: cannot be written ({})", path.string(), reason));
  }
  // Says why, so that a failure that comes only now and then can be told apart.
  const auto require = [&](bool done) {
    if (done) return;
    throw base::DataError(
        fmt::format("{}: cannot be written ({})", path.string(), zip_strerror(archive.get())));
  };

  std::list<std::string> clips;  // libzip reads them only when the archive is closed.
  for (const auto& [id, utterance] : pack) {
    const auto& clip = clips.emplace_back(encode_mp3(speech.speak(utterance), Quality::kSpeech));
    zip_source_t* source = zip_source_buffer(archive.get(), clip.data(), clip.size(), 0);
    const auto name = fmt::format("voice/{}.mp3", id);
    const zip_int64_t entry = zip_file_add(archive.get(), name.c_str(), source, 0);
    require(entry >= 0);
    zip_file_set_dostime(archive.get(), static_cast<zip_uint64_t>(entry), 0, kEntryDate, 0);
  }
  require(zip_close(archive.get()) == 0);
  (void)archive.release();
}

}  // namespace

void bake_voices(const std::vector<SpokenLine>& lines, const Folders& folders, Report& report) {
  const Speech speech(folders);
  if (!speech.is_installed()) {
    report.problem("the voice models are not installed; ./run --voices installs them");
    return;
  }
  // The title refuses a pack without clips, so each starts with the silent one.
  std::vector<Pack> packs(tarnwick::kVoicePacks, {{kSilentClip, {}}});
  for (const SpokenLine& line : lines) {
    packs[base::hash(line.id) % packs.size()][line.id] = speech.script_of(line);
  }

  std::vector<Job> jobs;
  for (const Pack& pack : packs) {
    const auto output =
        tarnwick::server_address("voice-packs/", fmt::format("voice{}.zip", jobs.size()));
    jobs.push_back({{output}, fingerprint(pack), [&, output] {
                      write_pack(pack, speech, folders.assets / output);
                    }});
  }
  run_jobs("voices", jobs, folders, report);
}

}  // namespace bake
