#include "bake/pictures/bake_pictures.h"

#include <algorithm>
#include <map>

#include "bake/jobs.h"
#include "bake/pictures/picture.h"
#include "base/random.h"

namespace bake::pictures {
namespace {

std::vector<Picture> all_pictures(Library& library, Report& report) {
  std::vector<Picture> all;
  std::map<std::string, Element> named;
  for (const std::filesystem::path& file : library.files()) {
    report.attempt([&] {
      for (Picture& picture : pictures_of(library.load(file))) {
        const Element where = picture.context.origin == picture.element.source
                                  ? picture.element
                                  : Element{picture.context.origin, {}};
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

/// The job expands the picture again: keeping every expansion would take too much memory.
Job job_for(const Picture& picture, const std::string& language, const Expansion& expansion,
            const Folders& folders) {
  const std::string output =
      "pictures/" + (expansion.translated ? language + "/" : "") + picture.name;
  return {
      {output}, base::hash(expansion.svg), [&picture, language, file = folders.assets / output] {
        std::filesystem::create_directories(file.parent_path());
        save_surface(render(picture, expand(picture, language).svg), file);
      }};
}

}  // namespace

void bake_pictures(const Folders& folders, Report& report) {
  Library library(folders.source);
  const std::vector<Picture> pictures = all_pictures(library, report);

  std::vector<Job> jobs(2 * pictures.size());
  in_parallel(pictures.size(), [&](size_t index) {
    report.attempt([&] {
      const Picture& picture = pictures[index];
      const Expansion japanese = expand(picture, "ja");
      jobs[2 * index] = job_for(picture, "ja", japanese, folders);
      if (japanese.translated)
        jobs[2 * index + 1] = job_for(picture, "en", expand(picture, "en"), folders);
    });
  });
  std::erase_if(jobs, [](const Job& job) { return job.outputs.empty(); });
  run_jobs("pictures", jobs, folders, report);
}

}  // namespace bake::pictures
