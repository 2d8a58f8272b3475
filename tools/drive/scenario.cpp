/*
 * Splits a scenario file into cases and runs each with a player of its own. Every line is one
 * command: its first word picks a function from the table, which reads the remaining words itself
 * and drives the player. Whatever goes wrong is thrown, and the case's loop turns it into one
 * printed line and ends that case, so the cases after it still run.
 */
#include "drive/scenario.h"

#include <fmt/core.h>

#include <map>
#include <span>

#include "drive/conditions.h"
#include "explore/map_tables.h"

namespace drive {
namespace {

using namespace tarnwick;

/// One command being carried out.
struct Call {
  Words& words;
  Player& player;
  const ScenarioOptions& options;

  // Braces evaluate from left to right, so the first number is x and the second y.
  engine::Vec2 point() const { return {words.number(), words.number()}; }
  int optional_count() const { return words.empty() ? 1 : words.integer(); }
};

void set(const Call& call) {
  const std::string_view name = call.words.word();
  call.player.store.set_value(name, call.words.value());
  call.player.store.flush();
}

// Only the map scenes take an entry, and after it, if words remain, the x and y to stand at. For
// any other scene an extra word is left unread and fails the line.
void enter(const Call& call) {
  const SceneId scene = scene_named(call.words.word());
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    if (scene != scene_of(kind)) continue;
    const int entry = call.words.integer();
    if (call.words.empty()) return call.player.enter(kind, entry);
    return call.player.enter(kind, entry, MapPoint{call.words.integer(), call.words.integer()});
  }
  call.player.enter(scene);
}

void push(const Call& call) {
  // A button is named by its text or by its picture; only a picture may be followed by a count,
  // which is 1 if left out.
  if (call.words.at_text()) return call.player.push_text(call.words.text());
  const std::string_view picture = call.words.word();
  call.player.push(picture, call.optional_count());
}

void step(const Call& call) {
  const auto direction = parse_direction(call.words.word());
  if (!direction) throw Failure("a step goes up, down, left or right");
  call.player.step(*direction, call.optional_count());
}

void until(const Call& call) {
  const Condition condition = read_condition(call.words, call.player);
  try {
    call.player.tap_until(condition.holds);
  } catch (const Failure& failure) {
    // The bare failure says only that the tapping came to nothing, so what the condition found at
    // that moment is added.
    throw Failure(fmt::format("{}; found {}", failure.what(), condition.found()));
  }
}

// Looks once, without tapping or waiting, where `until` keeps on trying.
void expect(const Call& call) {
  const Condition condition = read_condition(call.words, call.player);
  if (!condition.holds()) throw Failure("not so; found " + condition.found());
}

void print(const Call& call) {
  const std::string_view name = call.words.word();
  call.options.print(name == "screen" ? call.player.describe_screen()
                                      : describe_key(call.player.store, name) + "\n");
}

void locate(const Call& call) {
  call.player.device.position = Coordinates{call.words.number(), call.words.number()};
}

// Each function must take exactly the words that belong to its command, since leftovers are an
// error. That is why `case`, which does nothing else, reads the rest of its line.
const std::map<std::string_view, void (*)(const Call&)> kVerbs = {
    {"case", [](const Call& call) { call.words.rest(); }},
    {"newgame", [](const Call& call) { call.player.new_game(); }},
    {"set", set},
    {"enter", enter},
    {"wait", [](const Call& call) { call.player.wait(call.words.number()); }},
    {"tap", [](const Call& call) { call.player.tap(call.point()); }},
    {"press", [](const Call& call) { call.player.press(call.point()); }},
    {"slide", [](const Call& call) { call.player.slide(call.point()); }},
    {"release", [](const Call& call) { call.player.release(); }},
    {"push", push},
    {"step", step},
    {"until", until},
    {"expect", expect},
    {"restart", [](const Call& call) { call.player.restart(); }},
    {"print", print},
    {"shot", [](const Call& call) { call.player.shot(std::string(call.words.word())); }},
    {"locate", locate},
};

bool run_case(std::span<const base::Line> lines, const ScenarioOptions& options) {
  std::optional<Player> player;
  for (const base::Line& line : lines) {
    try {
      // Made inside the try, so that a player who cannot be set up is reported at the case's first
      // line like any other failure.
      if (!player) player.emplace(options.seed, options.data_folder);
      Words words(line.text);
      const std::string_view name = words.word();
      const auto verb = kVerbs.find(name);
      if (verb == kVerbs.end()) throw Failure(fmt::format("there is no command \"{}\"", name));
      verb->second({words, *player, options});
      words.expect_end();
      // Asked after every command, so that a fault with the assets is reported at the line that
      // brought it out.
      player->check_assets();
    } catch (const std::exception& error) {
      options.print(fmt::format("{}: {}\n", line.place(), error.what()));
      return false;
    }
  }
  return true;
}

}  // namespace

void run_scenario(const base::DataFile& file, const ScenarioOptions& options, Tally& tally) {
  const std::vector<base::Line> lines = base::lines(file);
  const auto starts_case = [](const base::Line& line) { return Words(line.text).accept("case"); };
  for (auto first = lines.begin(); first != lines.end();) {
    const auto end = std::find_if(first + 1, lines.end(), starts_case);
    ++(run_case({first, end}, options) ? tally.passed : tally.failed);
    first = end;
  }
}

}  // namespace drive
