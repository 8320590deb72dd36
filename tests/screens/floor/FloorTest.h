#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppTest.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Settings.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/SceneMain.h"
#include "support/ScriptedHost.h"
#include "ui/tutorial/MyExplanationFlag.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace floortest {

// The model made fresh in a folder of its own, its clock running on the test's virtual clock,
// the scripted platform side and a sound device that writes down what it plays. The floor is
// entered as if from another screen.
class FloorTest : public fwtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        scripted.install();
        manager.setSceneChangeListener(&changer);
        struct : MyGameManagerLoadingEventListener {
            void onLoading(MyGameManager*, float, const char*) override {}
        } loading;
        setting.setVisibleOrigin({0, 0});
        setting.setVisibleSize({720, 960});
        ASSERT_TRUE(model().initialize(&loading));
        model().startTime(true);
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::Audio::shared().setDevice(nullptr);
    }

    MyGameManager& model() { return *MyGameManager::sharedManager(); }
    MyNotificationContainer& queue() { return *model().getNotificationContainer(); }

    // The tutorial finished and both explanations seen, unless a test wants them.
    void finishTutorial(bool explained = true) {
        eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kAllFinish);
        if (explained) {
            MyExplanationFlag::markClosed(0);
            MyExplanationFlag::markClosed(1);
        }
        model().setFinishTutorial(true);
        model().initBonusTimeNext();
    }
    SceneMain* enterFloor(int from = 11) {
        manager.changeScene(from, false);
        frames(1);
        manager.changeScene(4, false);
        seconds(0.5f);
        return floor();
    }
    SceneMain* floor() { return dynamic_cast<SceneMain*>(manager.getCurrentScene()); }
    // Frames for a while, the platform's answers handed in before each.
    void seconds(float s) {
        const int n = static_cast<int>(s / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) {
            scripted.deliver();
            frames(1);
        }
    }
    // A press on a menu item, as a finger would give it.
    void press(eng::MenuItem* item) {
        ASSERT_TRUE(item);
        const eng::Rect box = item->boundingBox();
        const eng::Vec2 at = item->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        tapAt(at);
    }
    void tapAt(eng::Vec2 world) {
        director.touchesBegan({{1, world.x, 960 - world.y}});
        director.touchesEnded({{1, world.x, 960 - world.y}});
    }
    // The first button or picture on screen drawn from the frame, or null.
    static eng::Node* find(eng::Node* node, const std::string& frame) {
        if (node == nullptr) return nullptr;
        if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
            if (sprite->pictureName() == frame) return sprite;
        }
        for (eng::Node* child : node->children()) {
            if (eng::Node* found = find(child, frame)) return found;
        }
        return nullptr;
    }
    eng::Sprite* picture(const std::string& frame) {
        return dynamic_cast<eng::Sprite*>(find(manager.getCurrentScene(), frame));
    }
    eng::MenuItemImage* button(const std::string& frame) {
        eng::Sprite* image = picture(frame);
        return image ? dynamic_cast<eng::MenuItemImage*>(image->parent()) : nullptr;
    }
    bool showing(const std::string& frame) {
        eng::Sprite* image = picture(frame);
        return image && image->isVisibleOnStage();
    }
    bool created(int index) const {
        for (const std::string& line : log) {
            if (line == "create " + std::to_string(index)) return true;
        }
        return false;
    }
    bool played(eng::AudioCall::Kind kind, const std::string& path = "") const {
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == kind && (path.empty() || call.path == path)) return true;
        }
        return false;
    }

    WritableFolder folder;
    ScriptedHost scripted{connector};
    apptest::GameSceneChanger changer{log, 4};
    eng::NullAudioDevice* audio = nullptr;
};

}  // namespace floortest
