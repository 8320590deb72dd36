#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"
#include "screens/GameScenesChanger.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace screenstest {

// A new game in a folder of its own, the screens a test names made by the game's factory behind
// the switcher (probes for every other), English texts and a sound device that records what
// the player hears. Touches are in design units, y up, which this window shows one pixel each.
class GameScreenTest : public fwtest::SceneTest {
protected:
    // As the game's factory does between these screens: the scene left stays under the fade.
    static constexpr float kFade = 0.2f;

    explicit GameScreenTest(std::set<int> real, float fadeSeconds = kFade)
        : scenes(std::move(real)) {
        scenes.fadeSeconds = fadeSeconds;
    }

    void SetUp() override {
        SceneTest::SetUp();
        manager.setSceneChangeListener(&scenes);
        scenes.log = &log;
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        eng::Language::set(eng::Language::kEnglish);
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::Audio::shared().setDevice(nullptr);
    }
    // Opens or creates the save; a fixture calls it once its own settings stand.
    void startGame() { ASSERT_TRUE(game().initialize(&loading)); }

    static MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static void setStep(int step) { eng::Settings::shared().setInt(MyTutorialStep::kKey, step); }

    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    static eng::RawTouch raw(eng::Vec2 p, int id = 1) { return {id, p.x, 960 - p.y}; }
    void tap(eng::Vec2 p) {
        director.touchesBegan({raw(p)});
        director.touchesEnded({raw(p)});
        frames(1);
    }
    // Taps the middle of a node as the screen shows it.
    void tap(const eng::Node* node) {
        ASSERT_TRUE(node);
        tap(node->convertToWorldSpace(node->contentSize().centre()));
    }
    void back() {
        director.keyPressed(eng::Key::Back);
        frames(1);
    }

    // The effects played since the last look, by path.
    std::vector<std::string> effects() {
        std::vector<std::string> played;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayEffect) played.push_back(call.path);
        }
        audio->clearCalls();
        return played;
    }
    // The platform calls of one kind since the last look ("onPostTweet", "onRequestEvent").
    fwtest::Lines asked(const std::string& what) {
        fwtest::Lines found;
        for (const std::string& call : host.take()) {
            if (call.rfind(what, 0) == 0) found.push_back(call);
        }
        return found;
    }

    WritableFolder folder;
    GameScenesChanger scenes;
    eng::NullAudioDevice* audio = nullptr;

private:
    struct : MyGameManagerLoadingEventListener {
        void onLoading(MyGameManager*, float, const char*) override {}
    } loading;
};

}  // namespace screenstest
