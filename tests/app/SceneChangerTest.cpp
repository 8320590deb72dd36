/*
 * Checks the scene switcher piece by piece, then within a whole launch of the application. Scenes
 * are plain indices, and -1 is the index held before the first scene. The first tests need only
 * the switcher; the later ones run on the AppTest fixture and share its director, connector,
 * manager and host, which move on only as far as frames() and seconds() take them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/GameApplication.h"
#include "app/MySceneChanger.h"
#include "app/SceneLoading.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "framework/app/AppSetting.h"
#include "model/game/MySceneQuery.h"

namespace {

TEST(SceneChanger, NamesEveryScene) {
    MySceneChanger changer;
    const char* names[] = {"Loading",
                           "Opening",
                           "Ending",
                           "Endroll",
                           "Floor(Main)",
                           "Rankup",
                           "Cooking",
                           "Farm",
                           "Menu",
                           "MenuCreate",
                           "MenuCreateResult",
                           "Shopping",
                           "ShoppingFoodstuff",
                           "ShoppingCookware",
                           "ShoppingFurniture",
                           "ShoppingRecipe",
                           "Setting",
                           "Report",
                           "Replay"};
    // The bound 18 is the last index of the 19 names above, so a scene added at the end needs its
    // name in the list and a new limit both here and in the check of 19 below.
    for (int index = 0; index <= 18; ++index) {
        EXPECT_STREQ(changer.getSceneName(index), names[index]) << index;
    }
    EXPECT_STREQ(changer.getSceneName(-1), "");
    EXPECT_STREQ(changer.getSceneName(19), "");
}

TEST(SceneChanger, CutsOnlyIntoLoadingAndFromItOntoTheFloor) {
    // Cases give the scene entered first, then the one left. Entering 0 cuts from either start,
    // but leaving 0 cuts only onto 4: {4, 0} is true and {1, 0} false, while {4, -1} shows that 4
    // alone is not enough.
    const struct {
        int next, prev;
        bool cut;
    } cases[] = {
        {0, -1, true}, {0, 4, true},  {4, 0, true},  {1, 0, false},
        {4, 6, false}, {4, 5, false}, {6, 4, false}, {4, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MySceneChanger::cutsBetween(c.next, c.prev), c.cut)
            << c.next << " from " << c.prev;
    }
}

using SceneChangerOnStage = apptest::AppTest;

TEST_F(SceneChangerOnStage, MakesTheScenesItHasAndNothingElse) {
    MySceneChanger changer;
    eng::Ref<KScene> loading = changer.onCreateScene(0);
    EXPECT_NE(dynamic_cast<SceneLoading*>(loading.get()), nullptr);
    for (int index : {-1, 19, 100}) {
        EXPECT_EQ(changer.onCreateScene(index), nullptr) << index;
        EXPECT_FALSE(MySceneChanger::hasScene(index)) << index;
    }
    EXPECT_TRUE(MySceneChanger::hasScene(0));
}

TEST_F(SceneChangerOnStage, FadesThroughBlackForAFifthOfASecond) {
    MySceneChanger changer;
    eng::Ref<KScene> first = changer.onCreateScene(0);
    changer.onChangeSecne(first, 0, -1);
    frames(2);
    EXPECT_FALSE(director.isChangingScene()) << "a cut";
    // A probe scene is enough here, since only the transition is under test. 6 from 4 is not a
    // cut, so it must still be changing after 2 frames and be over after 14.
    eng::Ref<KScene> second = eng::create<fwtest::ProbeScene>("Scene6", fwtest::ProbeSpec{}, &log);
    changer.onChangeSecne(second, 6, 4);
    frames(2);
    EXPECT_TRUE(director.isChangingScene());
    frames(12);
    EXPECT_FALSE(director.isChangingScene());
    EXPECT_EQ(director.runningScene(), second.get());
}

// The launch with the game's hooks: sounds preloaded in order, the loading scene after the logo,
// and the model's scene questions answered by the switcher.
TEST_F(SceneChangerOnStage, TheApplicationBootsThroughTheLogoIntoLoading) {
    auto device = std::make_unique<eng::NullAudioDevice>(true);
    // setDevice() takes ownership, so this plain pointer is the test's only way to read the
    // recorded calls, and it must not be used once the device is replaced.
    eng::NullAudioDevice* audio = device.get();
    eng::Audio::shared().setDevice(std::move(device));
    {
        GameApplication game;
        ASSERT_TRUE(game.run());
        std::vector<std::string> preloads;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PreloadMusic ||
                call.kind == eng::AudioCall::Kind::PreloadEffect) {
                preloads.push_back(call.path);
            }
        }
        EXPECT_EQ(preloads, (std::vector<std::string>{"sound/bgm.ogg", "sound/cursor33.ogg",
                                                      "sound/pig3a.ogg", "sound/drumroll.ogg",
                                                      "sound/cow22a.ogg", "sound/chicken_a.ogg"}));
        EXPECT_EQ(AppSetting::sharedSetting()->getFirstSceneIndex(), 0);
        EXPECT_EQ(manager.getCurrentIndex(), -1);
        frames(2);
        EXPECT_EQ(asked("onRequestEvent"), fwtest::Lines{"onRequestEvent(-1, 0, 1, 2)"});
        // The answer repeats the four numbers of the request and adds the result, 1. Until it
        // arrives the launch stays at index -1.
        connector.responseEvent(-1, 0, 1, 2, 1);
        seconds(1);
        EXPECT_EQ(manager.getCurrentIndex(), 0);
        EXPECT_NE(dynamic_cast<SceneLoading*>(manager.getCurrentScene()), nullptr);
        EXPECT_EQ(MySceneQuery::shared().getCurrentIndex(), 0);
        EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "sendGAScreenName(\"Loading\")"),
                  host.calls.end());
    }
    // The audio object is shared by the whole process, so this test's device must not stay in it
    // for later tests.
    eng::Audio::shared().setDevice(nullptr);
}

}  // namespace
