#include <benchmark/benchmark.h>

#include "BenchFrames.h"
#include "BenchScenes.h"
#include "framework/scene/KSceneManager.h"
#include "screens/kitchen/MyCookingScrollView.h"
#include "screens/kitchen/MyCookingScrollViewTab.h"
#include "screens/kitchen/SceneCooking.h"
#include "ui/system/MySceneIndex.h"

namespace {

constexpr float kStep = 24;  // design units a frame, a quick flick's pace

// A frame of the cooking list with all 60 dishes found, its longest tab scrolled every frame
// from end to end and back, so that rows keep leaving and coming in.
void scrollingListFrame(benchmark::State& state) {
    BenchScenes& scenes = BenchScenes::shared();
    scenes.setExplanationsSeen(true);
    if (!scenes.show(kSceneCooking)) {
        state.SkipWithError("the cooking screen could not be built");
        return;
    }
    scenes.settle();
    auto* cooking = static_cast<SceneCooking*>(KSceneManager::sharedManager()->getCurrentScene());
    MyCookingScrollViewTab& tabs = *cooking->getTabLayer();
    MyCookingScrollView* longest = nullptr;
    int kindOfLongest = 0;
    for (MenuKind kind = 0; kind < MyCookingScrollViewTab::kKinds; ++kind) {
        MyCookingScrollView* list = tabs.getCookingList(kind);
        if (list && (!longest || list->getRows().size() > longest->getRows().size())) {
            longest = list;
            kindOfLongest = kind;
        }
    }
    // As the player would open it, by its tab.
    tabs.onPressedTab(tabs.getTab(kindOfLongest));
    scenes.frame();
    MyTableView& table = *longest->getTableView();
    const float top = table.minContainerOffset().y, bottom = table.maxContainerOffset().y;
    float y = top, step = kStep;
    timeFramesAgainstSoftwareGl(state, [&] {
        if (y + step > bottom || y + step < top) step = -step;
        y += step;
        table.setContentOffset({0, y});
        scenes.diner().clock().advance(1.0 / 60);
    });
    state.counters["rows"] = static_cast<double>(longest->getRows().size());
    state.counters["scroll range"] = bottom - top;
    int found = 0;
    scenes.diner().game().getMenu()->iterate([&](MyMenu&, MyMenuItem& dish) {
        found += dish.isDiscovered();
        return true;
    });
    state.counters["dishes found"] = found;
}

}  // namespace

BENCHMARK(scrollingListFrame)->Unit(benchmark::kMillisecond)->Iterations(600);
