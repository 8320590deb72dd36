#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchChild.h"
#include "SoftwareGl.h"
#include "engine/scene/Director.h"
#include "engine/system/Files.h"
#include "start/GameStart.h"

namespace {

// A fresh process, from the bench starting it to its first frame drawn by the software driver:
// the program loaded, an offscreen GL surface made, the game launched on it and its first frame
// drawn, as the window does it.
int firstFrameChild() {
    const double started = std::atof(std::getenv("POMELDY_BENCH_STARTED"));
    const double inMain = benchchild::monotonicMs();
    std::string folder =
        (std::filesystem::temp_directory_path() / "pomeldy-bench-first-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    eng::Files::setAssetsRoot(POMELDY_BENCH_ASSETS);
    eng::Files::setWritablePath(folder + "/");
    // The director's renderer is the game's own on the software driver's surface.
    static SoftwareGl gl;
    if (!gl.open(540, 960)) return 1;
    eng::Director& director = eng::Director::shared();
    director.setRenderer(gl.takeRenderer());
    const double surface = benchchild::monotonicMs();
    startGameOnSurface(540, 960);
    const double launched = benchchild::monotonicMs();
    director.drawFrame(1.0f / 60);
    gl.finish();
    const double drawn = benchchild::monotonicMs();
    benchchild::report("to main ms", inMain - started);
    benchchild::report("GL surface ms", surface - inMain);
    benchchild::report("launch ms", launched - surface);
    benchchild::report("frame ms", drawn - launched);
    benchchild::report("first frame ms", drawn - started);
    std::filesystem::remove_all(folder);
    std::_Exit(0);
}

const bool kChild = benchchild::add("firstFrame", firstFrameChild);

void firstFrame(benchmark::State& state) {
    benchchild::Figures figures;
    for (auto _ : state) {
        std::string error;
        figures = benchchild::run("firstFrame", error);
        if (figures.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(figures["first frame ms"] / 1e3);
    }
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

}  // namespace

BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
