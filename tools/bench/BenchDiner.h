#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "model/game/MyGameManager.h"

// A diner for measuring: a fresh save in a folder of its own, on a virtual clock with a fixed
// seed, built up to the largest the game gets (rank 10, two top-grade showcases, eight tables,
// every farm plot bought). The model is a singleton, so a process has one.
class BenchDiner {
public:
    static BenchDiner& shared() {
        static BenchDiner diner;
        return diner;
    }

    eng::VirtualClock& clock() { return m_clock; }
    MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static void frame() { eng::Director::shared().drawFrame(1.0f / 60); }

    // Fills every free slot of the counter.
    void cookUntilFull() {
        static constexpr MenuId kDishes[] = {1, 3, 12, 24, 33, 42, 52, 60};
        MyShowCaseContainer& counter = *game().getShowcaseContainer();
        for (int i = 0; counter.getEmptySize() > 0; ++i) {
            counter.addItem(game().getMenu()->getItem(kDishes[i % std::size(kDishes)]));
        }
    }

private:
    class NoLoading : public MyGameManagerLoadingEventListener {
        void onLoading(MyGameManager*, float, const char*) override {}
    };

    BenchDiner() {
        std::string folder =
            (std::filesystem::temp_directory_path() / "pomeldy-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        eng::Files::setWritablePath(folder + "/");
        eng::Clock::install(&m_clock);
        eng::Clock::seed(1);
        NoLoading loading;
        game().initialize(&loading);
        game().setFinishTutorial(true);
        // Rank by rank, so that every rise brings its visitor.
        for (const MyShopRank::Step& step : MyShopRank::kSteps) {
            if (step.fromPoints > game().getTotalExperiencePoints()) {
                game().addExperiencePoints(step.fromPoints - game().getTotalExperiencePoints());
            }
        }
        game().getShowcaseContainer()->addShowcase();
        for (auto& showcase : game().getShowcaseContainer()->showcases()) {
            while (showcase->updateNextGrade()) {
            }
        }
        while (game().getFloorContainer()->addTable()) {
        }
        for (int area = MyFarmItem::kAreaTree; area < MyFarmItem::kAreaGrandpa; ++area) {
            while (game().getFarmContainer()->purchase(static_cast<MyFarmItem::Area>(area))) {
            }
        }
        game().getMenu()->iterate([](MyMenu&, MyMenuItem& dish) {
            dish.setDiscovered(true, false);
            return true;
        });
        game().getVisittorContainer()->initTime();
        game().startTime(true);
        frame();
    }

    eng::VirtualClock m_clock;
};
