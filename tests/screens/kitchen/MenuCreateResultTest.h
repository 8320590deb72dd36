#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
#include "screens/kitchen/MyMenuCreateResultLayer.h"
#include "screens/kitchen/SceneMenuCreateResult.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace resulttest {

// What the workbench hands over: up to four foodstuffs, the cookware, the dish and whether
// the dish was known.
struct Attempt {
    std::vector<int> foodstuffs;
    int cookware = 0;
    int menu = -1;
    bool known = false;
};

// A new game in a folder of its own, the design's stage with a 50 high banner, a sound device
// that records what is played, and the creation result entered from the workbench.
class ResultTest : public fwtest::SceneTest {
protected:
    static constexpr float kBanner = 50;
    // Long enough for the whole reveal: drum roll, spiral, star, flash and outcome.
    static constexpr float kRevealSeconds = 12;

    void SetUp() override {
        SceneTest::SetUp();
        manager.setSceneChangeListener(&scenes);
        scenes.log = &log;
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        eng::Language::set(eng::Language::kEnglish);
        setting.setAdBannerHeight(kBanner);
        struct : MyGameManagerLoadingEventListener {
            void onLoading(MyGameManager*, float, const char*) override {}
        } loading;
        ASSERT_TRUE(game()->initialize(&loading));
        eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kAllFinish);
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::Audio::shared().setDevice(nullptr);
        if (!assetsRoot.empty()) eng::Files::setAssetsRoot(assetsRoot);
    }

    static MyGameManager* game() { return MyGameManager::sharedManager(); }
    static int foodstuffStock(int id) {
        return game()->getFoodstuffContainer()->getItem(id)->getSize();
    }
    static int reviewCount() {
        return eng::Settings::shared().getInt(SceneMenuCreateResult::kReviewKey, 0);
    }

    // The workbench changes to the result with the attempt in the scene parameter.
    SceneMenuCreateResult* open(const Attempt& attempt) {
        enter(kSceneMenuCreate);
        KSceneParameter& parameter = manager.getSceneParameter();
        for (int slot = 0; slot < 4; ++slot) {
            const int id = slot < static_cast<int>(attempt.foodstuffs.size())
                               ? attempt.foodstuffs[slot]
                               : MyFoodstuffItem::kNone;
            parameter.add(slot, id);
        }
        parameter.add(SceneMenuCreateResult::kKeyCookware, attempt.cookware);
        parameter.add(SceneMenuCreateResult::kKeyMenu, attempt.menu);
        parameter.add(SceneMenuCreateResult::kKeyAlreadyDiscovered, attempt.known ? 1 : 0);
        manager.changeScene(kSceneMenuCreateResult, false);
        frames(1);
        return dynamic_cast<SceneMenuCreateResult*>(manager.getCurrentScene());
    }
    // Opens the result and waits until its buttons are live; the result layer, or null.
    MyMenuCreateResultLayer* reveal(const Attempt& attempt) {
        SceneMenuCreateResult* scene = open(attempt);
        if (scene == nullptr) return nullptr;
        seconds(kRevealSeconds);
        return scene->getResultLayer();
    }
    SceneMenuCreateResult* result() {
        return dynamic_cast<SceneMenuCreateResult*>(manager.getCurrentScene());
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Frames until the condition holds or the seconds have passed; whether it held.
    bool until(const std::function<bool()>& condition, float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    static eng::RawTouch raw(eng::Vec2 p) { return {1, p.x, 960 - p.y}; }
    void tap(const eng::Node* node) {
        ASSERT_TRUE(node);
        const eng::Vec2 p = node->parent()->convertToWorldSpace(node->boundingBox().centre());
        director.touchesBegan({raw(p)});
        director.touchesEnded({raw(p)});
        frames(1);
    }
    void backKey() {
        director.keyPressed(eng::Key::Back);
        frames(1);
    }

    // The platform calls of one kind since the last look ("onPostTweet", "onRequestEvent").
    std::vector<std::string> asked(const std::string& what) {
        std::vector<std::string> found;
        for (const std::string& call : host.calls) {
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
    // The animations the skeleton played, in order, sampled frame by frame.
    static void noteAnimation(std::vector<std::string>& seen, eng::SkeletonNode* skeleton) {
        eng::TrackEntry* entry = skeleton ? skeleton->current(0) : nullptr;
        if (entry && (seen.empty() || seen.back() != entry->animationName())) {
            seen.push_back(entry->animationName());
        }
    }

    // The built assets with some files left out or replaced: a folder of links to the real
    // ones, for a screen that must do without a part.
    void useAssetsWith(const std::vector<std::string>& missing,
                       const std::function<void(const std::string& root)>& edit = {}) {
        namespace fs = std::filesystem;
        assetsRoot = eng::Files::assetsRoot();
        const fs::path from = fs::absolute(assetsRoot);
        const fs::path to = fs::path(assets.path()) / "assets";
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path relative = fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(to / relative);
            } else if (std::find(missing.begin(), missing.end(), relative.string()) ==
                       missing.end()) {
                fs::create_symlink(entry.path(), to / relative);
            }
        }
        if (edit) edit(to.string());
        eng::Files::setAssetsRoot(to.string());
    }

    // The creation result made by the game's own factory, probes for every other screen.
    screenstest::GameScenesChanger scenes{{kSceneMenuCreateResult}};
    WritableFolder folder;
    testutil::TempFolder assets;
    std::string assetsRoot;
    eng::NullAudioDevice* audio = nullptr;
};

}  // namespace resulttest
