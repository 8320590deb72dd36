#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"
#include "screens/GameScenesChanger.h"
#include "screens/kitchen/SceneCooking.h"
#include "screens/kitchen/SceneMenu.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace kitchentest {

// The game's assets as they are but for one frame of the kitchen's scene atlas, which the
// atlas no longer names; the assets root while it lives.
class AssetsWithoutFrame {
public:
    explicit AssetsWithoutFrame(const std::string& frame) : m_previous(eng::Files::assetsRoot()) {
        namespace fs = std::filesystem;
        const fs::path from(m_previous);
        const fs::path to(m_folder.path());
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != "image") {
                fs::create_symlink(entry.path(), to / entry.path().filename());
            }
        }
        fs::create_directory(to / "image");
        for (const fs::directory_entry& entry : fs::directory_iterator(from / "image")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("cooking_scene_textures", 0) != 0 ||
                entry.path().extension() != ".plist") {
                fs::create_symlink(entry.path(), to / "image" / name);
                continue;
            }
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            const std::string key = "<key>" + frame + "</key>";
            const std::size_t at = text.find(key);
            if (at != std::string::npos) text.replace(at, key.size(), "<key>gone.png</key>");
            std::ofstream(to / "image" / name) << text;
        }
        eng::Files::setAssetsRoot(to.string());
    }
    ~AssetsWithoutFrame() { eng::Files::setAssetsRoot(m_previous); }

private:
    std::string m_previous;
    testutil::TempFolder m_folder;
};

// A new game in a folder of its own, the stage of the design's size with a 50 high banner, a
// sound device that records what is played, and the kitchen's scenes.
class KitchenTest : public fwtest::SceneTest {
protected:
    static constexpr float kBanner = 50;
    static constexpr float kFade = 0.2f;
    static constexpr float kBetweenLines = 0.7f;

    void SetUp() override {
        SceneTest::SetUp();
        manager.setSceneChangeListener(&kitchen);
        kitchen.log = &log;
        // As the game does: the scene left stays a moment under the fade.
        kitchen.fadeSeconds = kFade;
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        eng::Language::set(eng::Language::kEnglish);
        setting.setAdBannerHeight(kBanner);
        struct : MyGameManagerLoadingEventListener {
            void onLoading(MyGameManager*, float, const char*) override {}
        } loading;
        ASSERT_TRUE(game()->initialize(&loading));
        setStep(MyTutorialStep::kAllFinish);
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::Audio::shared().setDevice(nullptr);
    }

    static MyGameManager* game() { return MyGameManager::sharedManager(); }
    static void setStep(int step) { eng::Settings::shared().setInt(MyTutorialStep::kKey, step); }
    static void discover(MenuId id) { game()->getMenu()->getItem(id)->setDiscovered(true, true); }

    // Opens the scene from a probe scene of index from; the new scene, of type T, or null.
    template <class T>
    T* open(int index, int from = kSceneMain) {
        enter(from);
        manager.changeScene(index, false);
        frames(30);
        return dynamic_cast<T*>(manager.getCurrentScene());
    }

    static eng::RawTouch raw(int id, eng::Vec2 p) { return {id, p.x, 960 - p.y}; }
    void began(eng::Vec2 p) { director.touchesBegan({raw(1, p)}); }
    void moved(eng::Vec2 p) { director.touchesMoved({raw(1, p)}); }
    void ended(eng::Vec2 p) { director.touchesEnded({raw(1, p)}); }
    void tap(eng::Vec2 p) {
        began(p);
        ended(p);
        frames(1);
    }
    void pass(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Taps a node's centre, wherever it stands.
    void tap(const eng::Node* node) {
        ASSERT_TRUE(node);
        const eng::Rect box = node->boundingBox();
        tap(node->parent()->convertToWorldSpace(box.centre()));
    }
    // Drags the finger up by dy in small steps, which scrolls a list down.
    void drag(eng::Vec2 from, float dy) {
        began(from);
        for (int i = 1; i <= 10; ++i) {
            moved({from.x, from.y + dy * static_cast<float>(i) / 10});
            frames(1);
        }
        ended({from.x, from.y + dy});
        frames(60);
    }

    // Taps a talk through its lines; afterTap hears how many lines were tapped.
    void tapThrough(MyTutorialSpeakLayer* talk, std::size_t lines,
                    const std::function<void(std::size_t)>& afterTap = {}) {
        for (std::size_t line = 0; line < lines; ++line) {
            tap(talk->getSpeakLayer()->getBackground());
            pass(kBetweenLines);
            if (afterTap) afterTap(line + 1);
        }
    }

    // What the host was asked, by name.
    fwtest::Lines asked(const std::string& what) {
        fwtest::Lines found;
        for (const std::string& call : host.take()) {
            if (call.rfind(what, 0) == 0) found.push_back(call);
        }
        return found;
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

    WritableFolder folder;
    // The cooking screen and the menu book; probes for every other screen.
    screenstest::GameScenesChanger kitchen{{kSceneCooking, kSceneMenu}};
    eng::NullAudioDevice* audio = nullptr;
};

}  // namespace kitchentest
