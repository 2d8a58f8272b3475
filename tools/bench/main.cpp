// tarnwick-bench: the game's speed and memory, with SDL's software renderer at the design size.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
