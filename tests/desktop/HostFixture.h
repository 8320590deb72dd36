#pragma once

#include <gtest/gtest.h>

#include "desktop/host/DesktopHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/Language.h"
#include "framework/RecordingHost.h"
#include "framework/connector/KConnector.h"
#include "tools/drive/Player.h"

// The desktop host on a connector of its own, with the answers' side written down, and a
// player whose moves go through the host as the window's and the driver's do. The window is
// 540 x 960 pixels over the game's 720 x 960 design, so one pixel is one design unit.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::install(&clock);
        eng::Language::set(eng::Language::kEnglish);
        eng::Director& director = eng::Director::shared();
        director.setFrameSize({540, 960});
        director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        director.runWithScene(eng::Scene::create());
        connector.setCustomEventResponseListener(&answers);
        host.install();
        host.setClipboard([this](const std::string& text) {
            clipboard = text;
            return clipboardWorks;
        });
        player.setBeforeFrame([this](float dt) { host.beforeFrame(dt); });
        player.setInput({[this](eng::Vec2 p) { host.touchBegan(p); },
                         [this](eng::Vec2 p) { host.touchMoved(p); },
                         [this](eng::Vec2 p) { host.touchEnded(p); },
                         [this] { host.backPressed(); }});
        player.addSeenRoot([this] { return host.overlay().root(); });
        player.frame();
    }
    void TearDown() override {
        eng::Director::shared().reset();
        eng::Clock::install(nullptr);
    }

    // Taps the front-most picture or text of that name; fails the test when there is none.
    void tap(const std::string& name) {
        std::string error;
        ASSERT_TRUE(player.tap(name, error)) << error << "\n" << player.tree();
    }
    bool shows(const std::string& name) {
        std::vector<drive::Seen> storage;
        return player.find(name, storage) != nullptr;
    }

    eng::VirtualClock clock;
    KConnector connector;
    RecordingHost answers;
    desktop::DesktopHost host{connector};
    drive::Player player{clock};
    std::string clipboard;
    bool clipboardWorks = true;
};
