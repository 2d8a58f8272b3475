/*
 * Expands each picture template to SVG, once or once for each language, and groups the outputs by
 * a hash of that SVG and the file extension. Each group becomes one job, which draws its first
 * output and copies the bytes to the others. Outputs point into the list of pictures and jobs
 * point into the groups, so both must stay alive and unmoved until the jobs have run.
 */
#include "bake/pictures/bake_pictures.h"

#include <map>
#include <ranges>

#include "bake/jobs.h"
#include "bake/pictures/picture.h"
#include "base/random.h"

namespace bake::pictures {
namespace {

namespace fs = std::filesystem;

std::vector<Picture> all_pictures(Library& library, Report& report) {
  std::vector<Picture> all;
  std::map<std::string, Element> named;
  for (const fs::path& file : library.files()) {
    report.attempt([&] {
      for (Picture& picture : pictures_of(library.load(file))) {
        // A picture that comes out of another file's part is placed at the file being loaded,
        // without an element.
        const Element where = picture.context.origin == picture.element.source
                                  ? picture.element
                                  : Element{picture.context.origin, {}};
        // The first picture to take a name keeps it. A later one is reported with both places and
        // not drawn.
        if (const auto [first, is_new] = named.emplace(picture.name, where); is_new) {
          all.push_back(std::move(picture));
        } else {
          report.problem("{}: {} is also drawn at {}", where.place(), picture.name,
                         first->second.place());
        }
      }
    });
  }
  return all;
}

/// One file to write. It holds no SVG: keeping every expansion would take too much memory.
struct Output {
  // Points into the vector in bake_pictures(), which must not grow or move while outputs exist.
  const Picture* picture;
  std::string language;
  std::string path;
  std::uint64_t fingerprint;
};

std::vector<Output> outputs_of(const Picture& picture) {
  std::vector<Output> outputs;
  for (const std::string language : {"ja", "en"}) {
    const Expansion expansion = expand(picture, language);
    const fs::path path =
        fs::path("pictures") / (expansion.translated ? language : "") / picture.name;
    // The extension is hashed too, because a PNG and a JPEG of the same SVG cannot be byte copies
    // of each other.
    outputs.push_back(
        {&picture, language, path, base::hash(expansion.svg + path.extension().string())});
    // Without words that differ, the second language would give the same SVG and the same path.
    if (!expansion.translated) break;
  }
  return outputs;
}

/// Draws once for all the outputs that look the same, as many frames and expressions do.
Job job_for(const std::vector<Output>& alike, const Folders& folders) {
  Job job{.fingerprint = alike[0].fingerprint};
  for (const Output& output : alike) job.outputs.push_back(output.path);
  // `alike` is captured by reference, so the group must outlive the job.
  job.run = [&alike, &folders] {
    const Picture& picture = *alike[0].picture;
    const fs::path first = folders.assets / alike[0].path;
    fs::create_directories(first.parent_path());
    save_surface(render(picture, expand(picture, alike[0].language).svg), first);
    for (const Output& copy : alike | std::views::drop(1))
      write(folders.assets / copy.path, read(first));
  };
  return job;
}

}  // namespace

void bake_pictures(const Folders& folders, Report& report) {
  Library library(folders.source);
  const std::vector<Picture> pictures = all_pictures(library, report);

  // Each picture has its own slot, so the threads need no lock and their timing cannot change the
  // order. A picture that fails leaves its slot empty.
  std::vector<std::vector<Output>> outputs(pictures.size());
  in_parallel(pictures.size(), [&](size_t index) {
    report.attempt([&] { outputs[index] = outputs_of(pictures[index]); });
  });
  std::map<std::uint64_t, std::vector<Output>> looks;
  for (const Output& output : outputs | std::views::join)
    looks[output.fingerprint].push_back(output);

  std::vector<Job> jobs;
  for (const auto& [fingerprint, alike] : looks) jobs.push_back(job_for(alike, folders));
  run_jobs("pictures", jobs, folders, report);
}

}  // namespace bake::pictures
