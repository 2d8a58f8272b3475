#include "bake/commands.h"

#include "bake/checks/checks.h"
#include "bake/dialogue/pages.h"

namespace bake {

const std::vector<Command>& commands() {
  // clang-format off
  static const std::vector<Command> all = {
      {"pictures", "Draw the pictures from their SVG sources", {},
       [](auto&, auto&, auto&) {}},

      {"maps", "Lay out the tile maps from their recipes", {},
       [](auto&, auto&, auto&) {}},

      {"audio", "Synthesise the music and the sound effects", {},
       [](auto&, auto&, auto&) {}},

      {"pages", "Print every conversation page as a table", {},
       [](auto&, auto&, auto&) { fmt::print("{}", pages_table()); }},

      {"check", "Check the data and the baked assets", {{"AREA", "Run only this check"}},
       [](auto& arguments, auto& folders, auto& report) { check(arguments[0], folders, report); }},
  };
  // clang-format on
  return all;
}

}  // namespace bake
