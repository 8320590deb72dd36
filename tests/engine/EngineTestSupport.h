#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60;

// A window of the design's size, one pixel a unit, and a director that starts afresh. Touches
// are given in design units and sent the way the host sends them: pixels from the top left.
struct EngineTest : ::testing::Test {
    eng::Director& director = eng::Director::shared();

    void SetUp() override {
        director.reset();
        director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        director.setFrameSize({720, 960});
    }
    void TearDown() override { director.reset(); }

    static eng::RawTouch raw(int id, eng::Vec2 p) { return {id, p.x, 960 - p.y}; }
    void began(eng::Vec2 p, int id = 1) { director.touchesBegan({raw(id, p)}); }
    void moved(eng::Vec2 p, int id = 1) { director.touchesMoved({raw(id, p)}); }
    void ended(eng::Vec2 p, int id = 1) { director.touchesEnded({raw(id, p)}); }
    void tap(eng::Vec2 p, int id = 1) {
        began(p, id);
        ended(p, id);
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director.drawFrame(dt);
    }
    // Runs a scene and lets it settle on stage.
    eng::Scene* stage() {
        eng::Scene* scene = eng::Scene::create();
        director.runWithScene(scene);
        frames(1);
        return scene;
    }
};

// A layer that claims (or not) and writes what it hears into a shared log.
struct Recorder : eng::Layer {
    std::string label;
    std::vector<std::string>* log = nullptr;
    bool claims = true;

    static Recorder* make(std::string label, std::vector<std::string>& log, bool claims = true) {
        Recorder* r = eng::create<Recorder>();
        r->label = std::move(label);
        r->log = &log;
        r->claims = claims;
        r->setTouchEnabled(true);
        return r;
    }
    void note(const std::string& what) { log->push_back(label + " " + what); }
    bool onTouchBegan(eng::Touch*) override {
        note("began");
        return claims;
    }
    void onTouchMoved(eng::Touch*) override { note("moved"); }
    void onTouchEnded(eng::Touch*) override { note("ended"); }
    void onTouchCancelled(eng::Touch*) override { note("cancelled"); }
    void onTouchesBegan(const std::vector<eng::Touch*>& t) override {
        note("all began " + std::to_string(t.size()));
    }
    void onTouchesMoved(const std::vector<eng::Touch*>& t) override {
        note("all moved " + std::to_string(t.size()));
    }
    void onTouchesEnded(const std::vector<eng::Touch*>& t) override {
        note("all ended " + std::to_string(t.size()));
    }
    void onTouchesCancelled(const std::vector<eng::Touch*>& t) override {
        note("all cancelled " + std::to_string(t.size()));
    }
    void onBackKey() override { note("back"); }
    void onMenuKey() override { note("menu"); }
};

using Log = std::vector<std::string>;

}  // namespace enginetest
