#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "screens/GameScenesChanger.h"
#include "screens/NewGameTest.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace screenstest {

// A new game with the screens a test names made by the game's factory behind the switcher
// (probes for every other), in English. Touches are in design units, y up, which this window
// shows one pixel each.
class GameScreenTest : public NewGameTest {
protected:
    // As the game's factory does between these screens: the scene left stays under the fade.
    static constexpr float kFade = 0.2f;

    explicit GameScreenTest(std::set<int> real, float fadeSeconds = kFade)
        : NewGameTest(eng::Language::kEnglish), scenes(std::move(real)) {
        scenes.fadeSeconds = fadeSeconds;
    }
    ISceneChangeListener& screens() override { return scenes; }

    void SetUp() override {
        scenes.log = &log;
        NewGameTest::SetUp();
    }

    static void setStep(int step) { eng::Settings::shared().setInt(MyTutorialStep::kKey, step); }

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

    GameScenesChanger scenes;
};

}  // namespace screenstest
