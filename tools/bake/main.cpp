// tarnwick-bake: turns content/ into the assets, and checks them and the data.

#include <CLI/CLI.hpp>

#include <optional>

#include "bake/commands.h"
#include "base/data.h"

int main(int argc, char** argv) {
  CLI::App program("Turns content/ into the assets of Tarnwick.", "tarnwick-bake");
  program.set_version_flag("--version", TARNWICK_VERSION);
  program.require_subcommand(1, 0);

  const bake::Folders folders = bake::Folders::of_this_build();
  bake::Report report;
  // Asked once, before the first command that reads the tables. On tables older than the
  // project's, a check would pass and a bake would lay out the game as it was: neither runs.
  std::optional<bool> tables_current;
  const auto may_read_tables = [&] {
    if (!tables_current) {
      tables_current = report.attempt([&] {
        if (const auto stale = bake::stale_tables(folders)) throw base::DataError(*stale);
      });
    }
    return *tables_current;
  };
  for (const bake::Command& command : bake::commands()) {
    CLI::App* parser = program.add_subcommand(command.name, command.help);
    const auto arguments = std::make_shared<bake::Arguments>(command.parameters.size());
    for (size_t index = 0; index < arguments->size(); ++index) {
      const bake::Parameter& parameter = command.parameters[index];
      parser->add_option(parameter.name, (*arguments)[index], parameter.help)
          ->required(parameter.required);
    }
    parser->callback([&, arguments] {
      if (command.tables == bake::Tables::kRead && !may_read_tables()) return;
      report.attempt([&] { command.run(*arguments, folders, report); });
    });
  }
  CLI11_PARSE(program, argc, argv);

  for (const std::string& problem : report.problems()) fmt::print(stderr, "{}\n", problem);
  return report.problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
