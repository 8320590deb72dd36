#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "BenchChild.h"
#include "BenchScenes.h"
#include "engine/render/Texture.h"
#include "ui/system/MySceneIndex.h"

namespace {

constexpr int kChanges = 1000;
constexpr int kFramesOnEach = 10;

double residentMb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Every texture alive, labels' and render targets' included, at four bytes a pixel: what the
// GPU would hold, and what the game keeps a copy of for a lost context.
double textureMb() {
    double bytes = 0;
    eng::Texture::forEachLive([&](eng::Texture& texture) {
        bytes += 4.0 * texture.pixelWidth() * texture.pixelHeight();
    });
    return bytes / (1 << 20);
}

// A process that never loads the GL driver goes through the screens the game has, a thousand
// changes in turn with a few frames on each, and reports what it holds after the first round
// and after the last.
int memoryChild() {
    BenchScenes& scenes = BenchScenes::shared();
    std::vector<int> screens;
    for (int index = kSceneOpening; index <= kSceneReplay; ++index) {
        if (scenes.show(index)) screens.push_back(index);
    }
    if (screens.empty()) return 1;
    double firstRound = 0, textures = 0, resident = 0, texturesFirst = 0;
    std::map<int, double> mostIn;
    for (int change = 0; change < kChanges; ++change) {
        scenes.show(screens[change % screens.size()]);
        for (int i = 0; i < kFramesOnEach; ++i) scenes.frame();
        textures = textureMb();
        resident = residentMb();
        double& most = mostIn[screens[change % screens.size()]];
        most = std::max(most, textures);
        if (change + 1 == static_cast<int>(screens.size())) {
            firstRound = resident;
            texturesFirst = textures;
        }
    }
    for (const auto& [index, most] : mostIn) {
        benchchild::report(("textures MB in " + std::to_string(index)).c_str(), most);
    }
    benchchild::report("screens", static_cast<double>(screens.size()));
    benchchild::report("resident MB after a round", firstRound);
    benchchild::report("resident MB after 1000", resident);
    benchchild::report("textures MB after a round", texturesFirst);
    benchchild::report("textures MB after 1000", textures);
    std::fflush(nullptr);
    std::_Exit(0);
}

const bool kChild = benchchild::add("memory", memoryChild);

void memoryOverAThousandChanges(benchmark::State& state) {
    benchchild::Figures figures;
    for (auto _ : state) {
        std::string error;
        figures = benchchild::run("memory", error);
        if (figures.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    double most = 0;
    std::string where;
    for (const auto& [name, value] : figures) {
        if (name.rfind("textures MB in ", 0) == 0) {
            if (value > most) most = value, where = name.substr(15);
        } else {
            state.counters[name] = value;
        }
    }
    state.counters["textures MB at most"] = most;
    state.SetLabel("the most textures in scene " + where);
}

}  // namespace

BENCHMARK(memoryOverAThousandChanges)->Unit(benchmark::kSecond)->Iterations(1);
