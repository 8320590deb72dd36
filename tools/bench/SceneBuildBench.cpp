#include <benchmark/benchmark.h>

#include <string>

#include "BenchScenes.h"
#include "app/MySceneChanger.h"
#include "ui/system/MySceneIndex.h"

namespace {

// One screen built from cold caches: the last screen gone, the engine's textures and atlases
// dropped, then the scene made, its pictures loaded and decoded, and its first frame run up to
// the draw list (without GL, so the textures' upload is not in it).
void sceneBuild(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    if (!MySceneChanger::hasScene(index)) {
        state.SkipWithError("not in the game yet");
        return;
    }
    BenchScenes& scenes = BenchScenes::shared();
    for (auto _ : state) {
        state.PauseTiming();
        scenes.goCold();
        state.ResumeTiming();
        if (!scenes.show(index)) {
            state.SkipWithError("the scene refused to be built");
            return;
        }
    }
}

// A case a scene index, named after the scene.
const bool kRegistered = [] {
    MySceneChanger names;
    for (int index = kSceneLoading; index <= kSceneReplay; ++index) {
        std::string name = "sceneBuild/" + std::to_string(index) + "_" + names.getSceneName(index);
        benchmark::RegisterBenchmark(name.c_str(), sceneBuild)
            ->Arg(index)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    return true;
}();

}  // namespace
