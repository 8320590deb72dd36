#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Language.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"
#include "model/game/MyShopRank.h"

namespace screenstest {

// A new game in a folder of its own, the stage with the screens given, a platform side and a
// sound device that record what they are told.
class NewGameTest : public fwtest::SceneTest {
protected:
    // The language, when given, is set before the game loads.
    explicit NewGameTest(int language = kKeepLanguage) : m_language(language) {}
    // Where the scene manager gets the screens it changes to.
    virtual ISceneChangeListener& screens() = 0;

    void SetUp() override {
        SceneTest::SetUp();
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        if (m_language != kKeepLanguage) eng::Language::set(m_language);
        manager.setSceneChangeListener(&screens());
        struct : MyGameManagerLoadingEventListener {
            void onLoading(MyGameManager*, float, const char*) override {}
        } loading;
        ASSERT_TRUE(game().initialize(&loading));
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::Audio::shared().setDevice(nullptr);
    }

    static MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static void reachRank(ShopRank rank) {
        const int missing = MyShopRank::kSteps[rank - MyShopRank::kFirst].fromPoints -
                            game().getTotalExperiencePoints();
        if (missing > 0) game().addExperiencePoints(missing);
    }
    // The effects played since the last look, by path.
    std::vector<std::string> effects() { return audio->takeEffects(); }

    WritableFolder folder;
    eng::NullAudioDevice* audio = nullptr;

private:
    static constexpr int kKeepLanguage = -1;

    int m_language;
};

}  // namespace screenstest
