/*
 * Holds the table of commands that the baker offers. Each entry joins a name and its help to the
 * parameters it takes, its need of the tables and a function that hands the work to another part
 * of the baker. Arguments reach that function by position, in the order of the entry's parameters,
 * so the two must change together.
 */
#include "bake/commands.h"

#include <fmt/format.h>

#include "bake/audio/audio.h"
#include "bake/checks/checks.h"
#include "bake/dialogue/pages.h"
#include "bake/maps/bake_maps.h"
#include "bake/pictures/bake_pictures.h"
#include "bake/pictures/sheets.h"
#include "bake/voices/voices.h"

namespace bake {

// The table is built at the first call, when check_names() is asked for the help of "check", and
// later calls return the same one. The functions capture nothing, since Command::run is a plain
// function pointer.
const std::vector<Command>& commands() {
  // clang-format off
  static const std::vector<Command> all = {
      {"pictures", "Draw the pictures from their SVG sources", {}, Tables::kUnused,
       [](auto&, auto& folders, auto& report) { pictures::bake_pictures(folders, report); }},

      {"sheets", "Write labelled contact sheets of the baked pictures",
       {{"DIR", "Where to write them", true},
        {"NAMES", "Only these pictures, such as 'pc1_*,en/btn_*'"},
        {"ZOOM", "Show them this many times their size"}},
       Tables::kUnused,
       [](auto& arguments, auto& folders, auto&) {
         // Only DIR is required, so the second and third arguments may be empty here.
         pictures::write_sheets(folders, arguments[0], arguments[1], arguments[2]);
       }},

      {"maps", "Lay out the tile maps from their recipes", {}, Tables::kRead,
       [](auto&, auto& folders, auto& report) { maps::bake_maps(folders, report); }},

      {"plans", "Write pictures of whole maps, plain and with their tiles numbered",
       {{"DIR", "Where to write them", true}, {"NAMES", "The maps, such as 'town1_*,wm001'", true}},
       Tables::kRead,
       [](auto& arguments, auto& folders, auto& report) {
         maps::write_plans(folders, arguments[0], arguments[1], report);
       }},

      {"audio", "Synthesise the music and the sound effects", {}, Tables::kUnused,
       [](auto&, auto& folders, auto& report) { bake_audio(folders, report); }},

      {"voices", "Speak the voiced lines and pack them for the title's download", {},
       Tables::kRead,
       [](auto&, auto& folders, auto& report) { bake_voices(all_lines(), folders, report); }},

      {"pages", "Print every conversation page as a table", {}, Tables::kRead,
       [](auto&, auto&, auto&) { fmt::print("{}", pages_table()); }},

      {"check", "Check the data and the baked assets",
       {{"AREA", fmt::format("Run only this check: {}", fmt::join(check_names(), ", "))}},
       Tables::kRead,
       [](auto& arguments, auto& folders, auto& report) { check(arguments[0], folders, report); }},
  };
  // clang-format on
  return all;
}

}  // namespace bake
