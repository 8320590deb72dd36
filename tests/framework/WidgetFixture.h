/*
 * Gives each test a reset director running an empty scene, a folder for generated pictures, and
 * helpers that draw frames and send touches. The director and both caches are shared by the
 * process, so setup and teardown clear them between tests. A derived SetUp calls this one before
 * it uses the stage.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"

namespace fwtest {

// A stage of the design's size with pictures of chosen sizes in a fresh assets folder. Touches
// are given in design units and sent as the host sends them: pixels from the top left.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        eng::Files::setAssetsRoot(assets.path());
        director.reset();
        director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        director.setFrameSize({720, 960});
        stage = eng::Scene::create();
        director.runWithScene(stage);
        frames(1);
    }
    void TearDown() override {
        director.reset();
        // Tests reuse picture names with other sizes, so a cached texture would carry over into
        // the next test.
        eng::FrameCache::shared().removeAll();
        eng::TextureCache::shared().removeAll();
    }

    void picture(const std::string& path, int width, int height) {
        std::filesystem::create_directories(std::filesystem::path(assets.file(path)).parent_path());
        // Four bytes a pixel, all 255, make opaque white. The cast comes first so that the product
        // is computed in size_t.
        eng::Image image{width, height,
                         std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
        ASSERT_TRUE(image.savePng(assets.file(path)));
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director.drawFrame(dt);
    }
    // Flips y: design point (100, 200) goes out as (100, 760). Frame and design size are equal, so
    // no scaling is needed.
    static eng::RawTouch raw(int id, eng::Vec2 p) { return {id, p.x, 960 - p.y}; }
    void began(eng::Vec2 p, int id = 1) { director.touchesBegan({raw(id, p)}); }
    void moved(eng::Vec2 p, int id = 1) { director.touchesMoved({raw(id, p)}); }
    void ended(eng::Vec2 p, int id = 1) { director.touchesEnded({raw(id, p)}); }
    void tap(eng::Vec2 p, int id = 1) {
        began(p, id);
        ended(p, id);
    }

    testutil::TempFolder assets;
    eng::Director& director = eng::Director::shared();
    eng::Scene* stage = nullptr;
};

}  // namespace fwtest
