// tarnwick: the game in a window.

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/desktop/desktop.h"
#include "base/log.h"

int main(int argc, char** argv) {
  CLI::App program("Tarnwick, a story role-playing game.", "tarnwick");
  program.set_version_flag("--version", TARNWICK_VERSION);
  program.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("tarnwick: {} (see --help)\n", error.what());
  });
  tarnwick::DesktopOptions options;
  bool verbose = false;
  program.add_option("--data-dir", options.data_folder, "Where saves and voice clips are kept")
      ->type_name("DIR");
  program.add_option("--settings", options.settings_file, "The settings.toml to read")
      ->type_name("FILE");
  program.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  program.add_flag("--verbose", verbose, "Log what the game does");
  CLI11_PARSE(program, argc, argv);

  base::set_verbose(verbose);
  // A file size limit must fail the save, not kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // Nor may a log whose reader has gone, or a server that closed the connection under a write.
  std::signal(SIGPIPE, SIG_IGN);
  const base::Status status = tarnwick::play_on_desktop(options);
  // As a log line, which a broken pipe loses rather than ending in an exception.
  if (!status) base::log_line("tarnwick", status.error().message);
  return status ? EXIT_SUCCESS : EXIT_FAILURE;
}
