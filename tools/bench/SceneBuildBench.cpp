#include <benchmark/benchmark.h>

#include <string>

#include "BenchScenes.h"
#include "app/MySceneChanger.h"
#include "ui/system/MySceneIndex.h"

namespace {

// One screen built from cold caches: the last screen gone, the engine's textures and atlases
// dropped, then the scene made, its pictures loaded and decoded, and its first frame run up to
// the draw list (without GL, so the textures' upload is not in it). On a first visit the
// screens' one-off explanations are still to come, and the screen builds its talk as well.
void sceneBuild(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const bool firstVisit = state.range(1) != 0;
    if (!MySceneChanger::hasScene(index)) {
        state.SkipWithError("not in the game yet");
        return;
    }
    BenchScenes& scenes = BenchScenes::shared();
    for (auto _ : state) {
        state.PauseTiming();
        scenes.goCold();
        scenes.setExplanationsSeen(!firstVisit);
        state.ResumeTiming();
        if (!scenes.show(index)) {
            state.SkipWithError("the scene refused to be built");
            return;
        }
    }
}

// A case a scene index, named after the scene, as a player who has seen every explanation and
// on a first visit.
const bool kRegistered = [] {
    MySceneChanger names;
    for (int firstVisit : {0, 1}) {
        for (int index = kSceneLoading; index <= kSceneReplay; ++index) {
            std::string name = std::string(firstVisit ? "sceneBuildFirstVisit/" : "sceneBuild/") +
                               std::to_string(index) + "_" + names.getSceneName(index);
            benchmark::RegisterBenchmark(name.c_str(), sceneBuild)
                ->Args({index, firstVisit})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        }
    }
    return true;
}();

}  // namespace
