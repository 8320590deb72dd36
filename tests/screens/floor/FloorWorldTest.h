#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MyGameManager.h"
#include "model/game/MySceneQuery.h"
#include "model/game/MyShopRank.h"
#include "model/visitor/MyVisitorContainer.h"
#include "screens/floor/MyDisplayFloorLayer.h"
#include "screens/floor/MyDisplayVisitor.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace floortest {

// The model asks which screen is shown: the floor, so that the figures drive the guests.
class OnTheFloor : public MySceneQuery {
public:
    int getCurrentIndex() const override { return kSceneRestaurant; }
    bool isTransitioning() const override { return false; }
};

// A new game in a folder of its own, the clock started, and the floor layer alone on a stage of
// the design size, as the floor scene lays it out; a virtual clock moves with the frames.
class FloorWorldTest : public fwtest::SceneTest {
protected:
    static constexpr eng::Vec2 kGameOrigin{90, 0};
    static constexpr eng::Size kGameSize{540, 960};
    static constexpr eng::Size kDesign{720, 960};

    void SetUp() override {
        SceneTest::SetUp();
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        eng::Language::set(eng::Language::kEnglish);
        MySceneQuery::install(&onTheFloor);
        eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kAllFinish);
        struct : MyGameManagerLoadingEventListener {
            void onLoading(MyGameManager*, float, const char*) override {}
        } loading;
        ASSERT_TRUE(game().initialize(&loading));
        game().setFinishTutorial(true);
        game().getVisittorContainer()->initTime();
        game().startTime(true);
        cache.loadTextureAtlas("image/floor_texture_e.png", "image/floor_texture_e.plist");
    }
    void TearDown() override {
        floor = nullptr;
        SceneTest::TearDown();
        MySceneQuery::install(nullptr);
        eng::Audio::shared().setDevice(nullptr);
    }

    static MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static MyVisitorContainer& guests() { return *game().getVisittorContainer(); }
    static void reachRank(ShopRank rank) {
        // Rank by rank, so that every rise brings its guest.
        for (ShopRank r = MyShopRank::kFirst; r <= rank; ++r) {
            const int missing = MyShopRank::kSteps[r - MyShopRank::kFirst].fromPoints -
                                game().getTotalExperiencePoints();
            if (missing > 0) game().addExperiencePoints(missing);
        }
    }
    // Fills every free slot of the counter with dishes of both kinds.
    static void fillShowcases() {
        static constexpr MenuId kDishes[] = {8, 3, 52, 12, 60, 24, 33, 42};
        MyShowCaseContainer& counter = *game().getShowcaseContainer();
        for (int i = 0; counter.getEmptySize() > 0; ++i) {
            counter.addItem(game().getMenu()->getItem(kDishes[i % std::size(kDishes)]));
        }
    }

    // Builds the floor and puts it on the stage.
    MyDisplayFloorLayer* buildFloor() {
        floor = MyDisplayFloorLayer::create(kGameOrigin, kGameSize, kDesign, kDesign);
        if (!floor) return nullptr;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(floor);
        director.runWithScene(scene);
        // The first frame puts the scene on the stage, the second runs it.
        frames(2);
        return floor;
    }
    // Runs frames until the next whole second of the wall clock, landing on it: the game clock
    // then ticks with no time left over, so a guest's seconds in its state are exact.
    void toWholeSecond() {
        const double wall = clock.wallSeconds();
        const double next = std::floor(wall) + 1;
        frames(1, static_cast<float>(next - wall) + 1e-4f);
    }

    // The figures on the floor, in the order of the model's guests.
    std::vector<MyDisplayVisitor*> figures() const {
        std::vector<MyDisplayVisitor*> found;
        for (eng::Node* object : floor->floorObjects()) {
            if (auto* figure = dynamic_cast<MyDisplayVisitor*>(object)) found.push_back(figure);
        }
        return found;
    }
    MyDisplayVisitor* figureOf(int visitorNo) const {
        for (MyDisplayVisitor* figure : figures()) {
            if (figure->visitorNo() == visitorNo) return figure;
        }
        return nullptr;
    }
    std::shared_ptr<MyVisitor> guest(int index) const {
        std::shared_ptr<MyVisitor> found;
        guests().iterate([&](std::shared_ptr<MyVisitor> visitor, int i) {
            if (i == index) found = visitor;
            return !found;
        });
        return found;
    }

    OnTheFloor onTheFloor;
    WritableFolder folder;
    KCacheLocalManager cache;
    eng::NullAudioDevice* audio = nullptr;
    eng::Ref<MyDisplayFloorLayer> floor;
};

}  // namespace floortest
