#include <benchmark/benchmark.h>

#include "BenchChild.h"

// Each case of pomeldy-bench lives in a file of its own beside this one; a case that needs a
// process of its own runs this program again as a child.
int main(int argc, char** argv) {
    int exitCode = 0;
    if (benchchild::runIfChild(exitCode)) return exitCode;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
