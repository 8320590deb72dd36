// The loading screen as a phone shows it, in both languages, in $POMELDY_SHOTS (or the test's
// temporary folder), for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/AppTest.h"
#include "engine/GlFixture.h"
#include "engine/TempFolder.h"
#include "engine/system/Language.h"
#include "tools/drive/Player.h"

namespace {

// Runs the real loading scene with a GL context and renderer, once for each language.
class LoadingScreenshot : public apptest::AppTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(gl.ok());
        // Set before the scene is made, because the scene picks its background by language.
        eng::Language::set(GetParam());
        // A phone's strip: the launch's geometry for a 540 x 960 frame.
        director.setFrameSize({540, 960});
        // The order matters: the frame size comes first, then the design resolution chosen for it,
        // and storeLayout last, since it reads the visible area from the director.
        const auto resolution = setting.chooseDesignResolution({540, 960});
        director.setDesignResolution(resolution.size, resolution.policy);
        setting.storeLayout({540, 960}, director.visibleOrigin(), director.visibleSize());
        player.setRenderer(&renderer);
    }

    // Members are built in this order and destroyed in reverse, so the context exists for the
    // renderer's whole life.
    testutil::GlContext gl{540, 960};
    eng::GlRenderer renderer;
    drive::Player player{clock};
};

TEST_P(LoadingScreenshot, TheLoadingScreen) {
    manager.changeScene(0, false);
    player.wait(0.3);
    const std::string folderName = testutil::shotFolder();
    const std::string file =
        folderName + "/loading_" + (GetParam() == eng::Language::kJapanese ? "ja" : "en") + ".png";
    std::string error;
    ASSERT_TRUE(player.shot(file, error)) << error;
    std::vector<drive::Seen> storage;
    // A written picture alone doesn't show that the scene was on it, so the loading label is
    // looked for as well.
    EXPECT_NE(player.find("image/loading_label_loading.png", storage), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingScreenshot,
                         ::testing::Values(eng::Language::kEnglish, eng::Language::kJapanese),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == eng::Language::kJapanese ? "Japanese" : "English";
                         });

}  // namespace
