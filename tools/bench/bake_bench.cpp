// The baker from an empty folder: every map, cover, tileset and area map of the game.

#include "bake/maps/bake_maps.h"
#include "base/files.h"
#include "bench/measure.h"

namespace bench {
namespace {

void baking_every_map(benchmark::State& state) {
  const bake::Folders here = bake::Folders::of_this_build();
  for (auto _ : state) {
    const base::TemporaryFolder folder;
    bake::Report report;
    bake::maps::bake_maps({here.source, here.content, folder.path()}, report);
    if (!report.problems().empty()) return state.SkipWithError(report.problems().front().c_str());
  }
}
BENCHMARK(baking_every_map)->Apply(run_once);

}  // namespace
}  // namespace bench
