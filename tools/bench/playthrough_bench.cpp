// The whole game played without drawing, against the time that it takes a player.

#include "bench/measure.h"
#include "drive/playthrough/playthrough.h"

namespace bench {
namespace {

void play_through(benchmark::State& state) {
  constexpr double kMillisecondsPerMinute = 60'000;
  const PeakMemory peak;
  for (auto _ : state) {
    drive::Tally tally;
    std::vector<drive::StageRecord> stages;
    const double milliseconds = milliseconds_of([&] { stages = drive::play_through({}, tally); });
    if (tally.failed > 0) return state.SkipWithError("the play-through has failed");
    const double minutes = drive::total_of(stages).minutes;
    state.counters["game_minutes"] = minutes;
    state.counters["times_real_time"] = minutes * kMillisecondsPerMinute / milliseconds;
  }
  peak.report(state);
}
BENCHMARK(play_through)->Apply(run_once);

}  // namespace
}  // namespace bench
