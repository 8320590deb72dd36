#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/scene/ISceneChangeListener.h"
#include "framework/scene/KScene.h"
#include "framework/scene/KSceneManager.h"

namespace fwtest {

using Lines = std::vector<std::string>;

// How a probe scene answers and what it does when it is made.
struct ProbeSpec {
    bool useTop = false;
    bool useBottom = false;
    bool defaultTop = true;
    bool defaultBottom = true;
    bool created = true;                    // what onCreate answers
    int firstMode = -1;                     // asked for in onCreate when not negative
    bool defaultAnswer = true;              // onResponseCode left to the scene base
    std::function<void(KScene&)> onCreate;  // runs inside onCreate
};

// A scene that writes every hook it hears into a shared log, as "<name> <hook> <args>".
class ProbeScene : public KScene {
public:
    std::string name;
    ProbeSpec spec;
    Lines* log = nullptr;
    std::vector<int> modes;  // what onUpdate received, frame by frame
    std::map<int, std::string> parameterSeen;
    int indexDuringCreate = -2;
    int changingIndexDuringCreate = -2;

    bool init() override { return false; }
    bool init(std::string sceneName, ProbeSpec sceneSpec, Lines* sceneLog) {
        name = std::move(sceneName);
        spec = std::move(sceneSpec);
        log = sceneLog;
        return KScene::init();
    }

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override {
        KSceneManager* manager = KSceneManager::sharedManager();
        indexDuringCreate = manager->getCurrentIndex();
        changingIndexDuringCreate = manager->getCurrentIndexAtChangingScene();
        for (int key = 0; key < 10; ++key) {
            if (parameter.hasKey(key)) parameterSeen[key] = parameter.get(key);
        }
        note("onCreate " + std::to_string(prevIndex));
        if (spec.firstMode >= 0) setNextMode(spec.firstMode);
        if (spec.onCreate) spec.onCreate(*this);
        return spec.created;
    }
    void onHide(int nextIndex) override { note("onHide " + std::to_string(nextIndex)); }
    void onUpdate(int mode, float) override { modes.push_back(mode); }
    void onResponseCode(int eventId, int waitMode, int nextMode, int result) override {
        note("onResponseCode " + join({eventId, waitMode, nextMode, result}));
        if (spec.defaultAnswer) KScene::onResponseCode(eventId, waitMode, nextMode, result);
    }
    void onResponseDialogCode(int mode, int dialogId, int button) override {
        note("onResponseDialogCode " + join({mode, dialogId, button}));
    }
    bool useAdBannerTop() override { return spec.useTop; }
    bool useAdBannerBottom() override { return spec.useBottom; }
    bool isDefaultShowAdBannerTop() override { return spec.defaultTop; }
    bool isDefaultShowAdBannerBottom() override { return spec.defaultBottom; }
    void onExitDone(int mode) override { note("onExitDone " + std::to_string(mode)); }
    void onExitCancel(int mode) override { note("onExitCancel " + std::to_string(mode)); }
    void onBackPressed(int mode) override { note("onBackPressed " + std::to_string(mode)); }
    void onMenuPressed(int mode) override { note("onMenuPressed " + std::to_string(mode)); }

private:
    void note(const std::string& what) {
        if (log) log->push_back(name + " " + what);
    }
    static std::string join(std::initializer_list<int> values) {
        std::string out;
        for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
        return out;
    }
};

// The game's scene factory as a test sees it: a probe scene for each index it was given, a cut
// or a fade, and "Scene<index>" as the name.
class TestSceneChanger : public ISceneChangeListener {
public:
    std::map<int, ProbeSpec> specs;
    Lines* log = nullptr;
    float fadeSeconds = 0;
    int* destroyed = nullptr;

    ~TestSceneChanger() override {
        if (destroyed) ++*destroyed;
    }
    KScene* onCreateScene(int index) override {
        if (log) log->push_back("create " + std::to_string(index));
        auto found = specs.find(index);
        if (found == specs.end()) return nullptr;
        return eng::create<ProbeScene>("Scene" + std::to_string(index), found->second, log);
    }
    void onChangeSecne(KScene* scene, int newIndex, int prevIndex) override {
        if (log) {
            log->push_back("install " + std::to_string(newIndex) + " from " +
                           std::to_string(prevIndex));
        }
        if (fadeSeconds > 0) {
            KSceneManager::replaceScene(scene, fadeSeconds, eng::Color3::black());
        } else {
            KSceneManager::replaceScene(scene);
        }
    }
    const char* getSceneName(int index) override {
        m_name = "Scene" + std::to_string(index);
        return m_name.c_str();
    }

private:
    std::string m_name;
};

// A window of the design's size, the recording host behind the connector, the scene switcher
// with the test's scene factory, and a clock that moves only with the frames.
class SceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        eng::Clock::install(&clock);
        director.reset();
        director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        director.setFrameSize({720, 960});
        setting.setScreenScale(1, 1);
        connector.setAdEventListener(&host);
        connector.setMessageEventListener(&host);
        connector.setCustomEventListener(&host);
        changer.log = &log;
        manager.setSceneChangeListener(&changer);
    }
    void TearDown() override {
        // The switcher outlives the test and still holds its last scene, which the next test's
        // first change hides: that scene must no longer write into this test's log.
        if (ProbeScene* leftover = current()) leftover->log = nullptr;
        manager.setSceneChangeListener(nullptr);
        connector.setAdEventListener(nullptr);
        connector.setMessageEventListener(nullptr);
        connector.setCustomEventListener(nullptr);
        director.reset();
        eng::Clock::install(nullptr);
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            clock.advance(dt);
            director.drawFrame(dt);
        }
    }
    // Changes to index and lets the new scene enter.
    ProbeScene* enter(int index, ProbeSpec spec = {}) {
        changer.specs[index] = std::move(spec);
        manager.changeScene(index, false);
        frames(1);
        return current();
    }
    ProbeScene* current() { return dynamic_cast<ProbeScene*>(manager.getCurrentScene()); }
    Lines take() { return std::exchange(log, {}); }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    // The platform's calls of one kind since the last look ("onRequestEvent", "sendGAEvent").
    Lines asked(const std::string& what) {
        Lines found;
        for (const std::string& call : host.take()) {
            if (call.rfind(what, 0) == 0) found.push_back(call);
        }
        return found;
    }

    eng::VirtualClock clock;
    eng::Director& director = eng::Director::shared();
    AppSetting& setting = *AppSetting::sharedSetting();
    KConnector& connector = *KConnector::sharedConnector();
    KSceneManager& manager = *KSceneManager::sharedManager();
    RecordingHost host;
    TestSceneChanger changer;
    Lines log;
};

}  // namespace fwtest
