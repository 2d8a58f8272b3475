// The map reader on every map that the game ships: what a slot's check (walls alone) and a scene
// (the whole map) pay for each map they read.

#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "bench/measure.h"
#include "engine/tmx.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// Each map is read this many times over, so that the spread is of many reads.
constexpr int kPasses = 20;

void reading_every_map(benchmark::State& state) {
  std::vector<std::string> maps;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(base::program_folder() / "assets/maps")) {
    if (entry.path().extension() == ".tmx") maps.push_back(entry.path().string());
  }
  for (auto _ : state) {
    std::vector<double> walls;
    std::vector<double> wholes;
    for (int pass = 0; pass < kPasses; ++pass) {
      for (const std::string& map : maps) {
        bool read = true;
        walls.push_back(milliseconds_of([&] { read = read && engine::load_tmx(map, "meta"); }));
        wholes.push_back(milliseconds_of([&] { read = read && engine::load_tmx(map); }));
        if (!read) return state.SkipWithError(("a shipped map is refused: " + map).c_str());
      }
    }
    state.counters["maps"] = static_cast<double>(maps.size());
    report_spread(state, walls, "walls_");
    report_spread(state, wholes, "whole_");
  }
}
BENCHMARK(reading_every_map)->Apply(run_once);

}  // namespace
}  // namespace bench
