/*
 * Holds the table of checks and runs one or all of them in the order of its rows. check_names
 * reads the same table, so a new row shows up both in the run and in the message about an unknown
 * name.
 */
#include "bake/checks/checks.h"

#include <fmt/format.h>

#include <vector>

#include "bake/checks/audio.h"
#include "bake/checks/battle.h"
#include "bake/checks/characters.h"
#include "bake/checks/core.h"
#include "bake/checks/dialogue.h"
#include "bake/checks/dungeons.h"
#include "bake/checks/exploration.h"
#include "bake/checks/facilities.h"
#include "bake/checks/maps.h"
#include "bake/checks/menu.h"
#include "bake/checks/quiz.h"

namespace bake {
namespace {

struct Check {
  std::string_view name;
  void (*run)(const Folders&, Report&);
};

// clang-format off
const std::vector<Check> kChecks = {
    {"battle", check_battle},
    {"characters", check_characters},
    {"core", check_core},
    {"dialogue", check_dialogue},
    {"dungeons", check_dungeons},
    {"exploration", check_exploration},
    {"facilities", check_facilities},
    {"quiz", check_quiz},
    {"walking", check_maps},
    {"menu", check_menu},
    {"sounds", check_audio},
};
// clang-format on

}  // namespace

// The views point to the string literals of the table, so they stay valid after the vector is
// gone.
std::vector<std::string_view> check_names() {
  std::vector<std::string_view> names;
  for (const Check& area : kChecks) names.push_back(area.name);
  return names;
}

void check(std::string_view only, const Folders& folders, Report& report) {
  // An empty name selects everything, so the message about an unknown name cannot appear then.
  bool found = only.empty();
  for (const Check& area : kChecks) {
    // A name must match in full; part of one runs nothing.
    if (!only.empty() && area.name != only) continue;
    found = true;
    report.attempt([&] { area.run(folders, report); });
  }
  if (!found) {
    report.problem("there is no check named \"{}\"; the checks are: {}", only,
                   fmt::join(check_names(), ", "));
  }
}

}  // namespace bake
