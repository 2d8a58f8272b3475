/*
 * Lists the dialogue files of all scripts once, on the first request, and parses a file only when
 * its screenplay is asked for. Listing the maps therefore parses nothing. The futures live in a
 * function-local static, so a screenplay handed out by reference stays valid until the program
 * ends.
 */
#include "scripts/library.h"

#include <fmt/core.h>

#include <future>
#include <map>

namespace tarnwick {
namespace {

/// By map number. A deferred future parses its file once, at the first get().
using Shelf = std::map<int, std::shared_future<Screenplay>>;

Shelf list_files(Script script) {
  const std::string folder = fmt::format("dialogue/{}/", script_name(script));
  Shelf files;
  for (const base::DataFile& file : base::data_files(folder)) {
    const std::string_view name = file.name.substr(folder.size());
    const int map = base::Line{file.name, 1, {}}.to_int(name.substr(0, name.find('.')));
    // The future keeps a mistake in the file as well: every later `get()` throws the same
    // exception again without parsing anew.
    files[map] = std::async(std::launch::deferred, [file] { return Screenplay(file); });
  }
  return files;
}

const Shelf& shelf(Script script) {
  static const auto shelves = [] {
    std::map<Script, Shelf> all;
    for (const Script each : kScripts) all[each] = list_files(each);
    return all;
  }();
  // `at` throws for a script that is not in kScripts, so a new one must be added there too.
  return shelves.at(script);
}

}  // namespace

std::string_view script_name(Script script) {
  switch (script) {
    case Script::kTown:
      return "town";
    case Script::kPeople:
      return "people";
    case Script::kDungeon:
      return "dungeon";
    case Script::kField:
      return "field";
  }
  return {};
}

std::vector<int> scripted_maps(Script script) {
  std::vector<int> maps;
  for (const auto& entry : shelf(script)) maps.push_back(entry.first);
  return maps;
}

const Screenplay& screenplay(Script script, int map) {
  static const Screenplay empty;
  const auto found = shelf(script).find(map);
  return found == shelf(script).end() ? empty : found->second.get();
}

}  // namespace tarnwick
