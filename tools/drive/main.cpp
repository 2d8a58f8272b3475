// tarnwick-drive: runs scenarios against the real game, with no window and a virtual clock.

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "drive/kills.h"
#include "drive/playthrough/playthrough.h"
#include "drive/scenario.h"
#include "drive/touches.h"

namespace {

// The callbacks and options write into `play` while the command line is parsed, so it must outlive
// the parse. Each option is refused unless the whole game is played.
void add_playthrough_options(CLI::App& program, CLI::Option& whole_game,
                             drive::PlaythroughOptions& play) {
  const auto set_language = [&play](const std::string& code) {
    // Anything but "en" would mean Japanese here; the IsMember check below lets no other code than
    // these two through.
    play.language = code == "en" ? drive::Language::kEnglish : drive::Language::kJapanese;
  };
  program.add_option_function<std::string>("--language", set_language, "The language to play in")
      ->check(CLI::IsMember({"ja", "en"}))
      ->needs(&whole_game);
  program
      .add_flag_callback(
          "--hasty", [&play] { play.temper = drive::Temper::kHasty; },
          "Skip the quests and most of the treasure")
      ->needs(&whole_game);
  program
      .add_option("--shots", play.shots_folder, "Photograph each stage and boss into this folder")
      ->type_name("DIR")
      ->needs(&whole_game);
}

}  // namespace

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
  // Exactly one option of this group must be given, so at most one of the tasks further down runs.
  auto* task = program.add_option_group("What to play")->require_option(1);
  task->add_option("FILE", files, "Scenario files");
  auto* whole_game =
      task->add_flag("--playthrough")->description("The whole game, with a row for each stage");
  drive::TouchOptions fumbling{.print = options.print};
  auto* touches = task->add_option("--touches", fumbling.touches,
                                   "Random touches, shared out over the saves of every stage")
                      ->type_name("N")
                      ->check(CLI::PositiveNumber);
  // The running program itself, under the path that Linux gives each process for its own
  // executable, so the child is the same build.
  drive::KillOptions killing{.program = "/proc/self/exe", .print = options.print};
  auto* kills = task->add_option("--kills", killing.kills,
                                 "Kill the game so often while it saves, and check its slots")
                    ->type_name("N")
                    ->check(CLI::PositiveNumber);
  // What --kills runs and kills.
  auto* keep_saving = task->add_flag(std::string(drive::kKeepSaving))->group("");
  drive::PlaythroughOptions play{.print = options.print};
  add_playthrough_options(program, *whole_game, play);
  whole_game->excludes(program.get_option("--data-dir"));
  touches->excludes(program.get_option("--data-dir"));
  // This run makes a temporary folder of its own and hands it to the child as --data-dir.
  kills->excludes(program.get_option("--data-dir"));
  // Without a folder the game would save to memory, and nothing would outlast the kill.
  keep_saving->needs(program.get_option("--data-dir"));
  // Returns from main by itself after --help, --version or a wrong command line.
  CLI11_PARSE(program, argc, argv);

  // Comes before anything else is printed: the parent reads standard output as save numbers, and a
  // tally line would be taken for one.
  if (*keep_saving) return drive::keep_saving(options.data_folder);
  drive::Tally tally;
  if (*whole_game) {
    // The seed is copied here, not where `play` is declared, because the option has its value only
    // after the parse.
    play.seed = options.seed;
    drive::play_through(play, tally);
  }
  if (*touches) {
    fumbling.seed = options.seed;
    drive::touch_at_random(fumbling, tally);
  }
  if (*kills) {
    killing.seed = options.seed;
    drive::kill_while_saving(killing, tally);
  }
  // Empty when another task was chosen. A file that cannot be read counts as a failed case, and
  // the remaining files still run.
  for (const std::string& file : files) {
    if (const auto text = base::read_file(file)) {
      drive::run_scenario({file, *text}, options, tally);
    } else {
      fmt::print("{}\n", text.error().message);
      ++tally.failed;
    }
  }
  fmt::print("{} passed, {} failed\n", tally.passed, tally.failed);
  // One failed case is enough for a failing exit code.
  return tally.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
