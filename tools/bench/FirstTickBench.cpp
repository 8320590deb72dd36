#include <benchmark/benchmark.h>

#include "BenchDiner.h"

namespace {

constexpr double kYear = 365.0 * 24 * 3600;

// The first frame after a year away with a full counter: the clock delivers the whole year at
// once, the visitors make their catch-up sales until the counter is empty, the farm and the
// manager take their tick, and every changed row is written.
void firstTickAfterAYearAway(benchmark::State& state) {
    BenchDiner& diner = BenchDiner::shared();
    const int servedBefore = diner.game().getNumberOfVisitors();
    for (auto _ : state) {
        state.PauseTiming();
        diner.cookUntilFull();
        diner.clock().advance(kYear);
        state.ResumeTiming();
        BenchDiner::frame();
    }
    state.counters["visitors"] = diner.game().getVisittorContainer()->getSize();
    state.counters["served"] = benchmark::Counter(diner.game().getNumberOfVisitors() - servedBefore,
                                                  benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(firstTickAfterAYearAway)->Unit(benchmark::kMillisecond)->Iterations(20);
