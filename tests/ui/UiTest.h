#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/system/Language.h"
#include "framework/RecordingHost.h"
#include "framework/WritableFolder.h"
#include "framework/connector/KConnector.h"

namespace uitest {

constexpr float kFrame = 1.0f / 60;

// A layer laid under what a test looks at, counting the touches that get through to it.
class Underneath : public eng::Layer {
public:
    bool init() override {
        if (!eng::Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(eng::Touch*) override { return ++touches, true; }
    int touches = 0;
};

// The shared screens' stage: a 720 x 960 window one pixel a unit, a writable folder of its own
// (the settings store lives there), a platform side that records what it is told, and a sound
// device that records what the player would hear. Touches are in design units.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        director.reset();
        director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        director.setFrameSize({720, 960});
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        KConnector::sharedConnector()->setMessageEventListener(&host);
        eng::Language::set(eng::Language::kEnglish);
    }
    void TearDown() override {
        director.reset();
        KConnector::sharedConnector()->setMessageEventListener(nullptr);
        eng::Audio::shared().setDevice(nullptr);
    }

    static eng::RawTouch raw(int id, eng::Vec2 p) { return {id, p.x, 960 - p.y}; }
    void began(eng::Vec2 p, int id = 1) { director.touchesBegan({raw(id, p)}); }
    void moved(eng::Vec2 p, int id = 1) { director.touchesMoved({raw(id, p)}); }
    void ended(eng::Vec2 p, int id = 1) { director.touchesEnded({raw(id, p)}); }
    void tap(eng::Vec2 p, int id = 1) {
        began(p, id);
        ended(p, id);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director.drawFrame(kFrame);
    }
    void wait(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The effects played since the last look, by path.
    std::vector<std::string> effects() { return audio->takeEffects(); }

    WritableFolder folder;
    RecordingHost host;
    eng::NullAudioDevice* audio = nullptr;
    eng::Director& director = eng::Director::shared();
};

}  // namespace uitest
