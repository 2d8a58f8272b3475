// tarnwick-drive: runs scenarios against the real game, with no window and a virtual clock.

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "drive/scenario.h"

int main(int argc, char** argv) {
  CLI::App program("Runs scenarios against Tarnwick, with no window.", "tarnwick-drive");
  program.set_version_flag("--version", TARNWICK_VERSION);
  drive::ScenarioOptions options{.print = [](std::string_view text) { fmt::print("{}", text); }};
  std::vector<std::string> files;
  program.add_option("--seed", options.seed, "Seed of the random source")->type_name("N");
  program.add_option("--data-dir", options.data_folder, "Use the real store in this folder")
      ->type_name("DIR");
  program.add_flag_callback(
      "--verbose", [] { base::set_verbose(true); }, "Log what the game does");
  program.add_option("FILE", files, "Scenario files")->required();
  CLI11_PARSE(program, argc, argv);

  drive::Tally tally;
  for (const std::string& file : files) {
    if (const auto text = base::read_file(file)) {
      drive::run_scenario({file, *text}, options, tally);
    } else {
      fmt::print("{}\n", text.error().message);
      ++tally.failed;
    }
  }
  fmt::print("{} passed, {} failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
