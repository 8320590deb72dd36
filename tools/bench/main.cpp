#include <benchmark/benchmark.h>

// Each case of pomeldy-bench lives in a file of its own beside this one.
BENCHMARK_MAIN();
