#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchDiner.h"
#include "BenchFrames.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MySceneQuery.h"
#include "screens/floor/MyDisplayFloorLayer.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

// Runs before main, so before the assets root is first read; a value set outside wins.
const bool kAssets = [] {
    setenv("POMELDY_ASSETS", POMELDY_BENCH_ASSETS, 0);
    return true;
}();

class OnTheFloor : public MySceneQuery {
public:
    int getCurrentIndex() const override { return kSceneRestaurant; }
    bool isTransitioning() const override { return false; }
};

// One frame of the fullest floor there is, before anything is sent to GL: rank 10 with its nine
// guests on their way in, queueing, paying and eating, two full top-grade showcases, eight
// tables, both cooks at work, in bonus time (three times as fast).
void fullFloorFrame(benchmark::State& state) {
    BenchDiner& diner = BenchDiner::shared();
    static OnTheFloor onTheFloor;
    MySceneQuery::install(&onTheFloor);
    eng::Director& director = eng::Director::shared();
    director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
    director.setFrameSize({720, 960});
    eng::Language::set(eng::Language::kEnglish);
    eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kAllFinish);
    KCacheLocalManager cache;
    cache.loadTextureAtlas("image/floor_texture_e.png", "image/floor_texture_e.plist");

    diner.cookUntilFull();
    diner.game().startBonusTime();
    auto frame = [&] {
        diner.clock().advance(1.0 / 60);
        BenchDiner::frame();
    };
    frame();
    eng::Scene* scene = eng::Scene::create();
    MyDisplayFloorLayer* floor =
        MyDisplayFloorLayer::create({90, 0}, {540, 960}, {720, 960}, {720, 960});
    if (floor == nullptr) {
        state.SkipWithError("the floor could not be built");
        return;
    }
    scene->addChild(floor);
    director.runWithScene(scene);
    // Long enough for every guest to be in, and short of the bonus time's end.
    for (int i = 0; i < 60 * 8; ++i) frame();

    std::size_t drawCalls = director.lastFrame().drawCallCount();
    timeFramesAgainstSoftwareGl(state, [&] {
        drawCalls = std::max(drawCalls, director.lastFrame().drawCallCount());
        diner.cookUntilFull();
        diner.clock().advance(1.0 / 60);
    });
    int inside = 0;
    diner.game().getVisittorContainer()->iterate(
        [&](const std::shared_ptr<MyVisitor>& visitor, int) {
            inside += visitor->getState() > MyVisitor::kStateWait;
            return true;
        });
    state.counters["guests"] = diner.game().getVisittorContainer()->getSize();
    state.counters["on their way"] = inside;
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    state.counters["bonus"] = diner.game().isBonusTime();
}

}  // namespace

BENCHMARK(fullFloorFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
