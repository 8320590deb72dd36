// The creation result as a phone shows it, moment by moment for each outcome, and the share
// picture, in both languages with the longest dish names, in $POMELDY_SHOTS (or the test's
// temporary folder), for people to look at. With a renderer the share picture is really
// written, and the post carries it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GlFixture.h"
#include "engine/TempFolder.h"
#include "screens/kitchen/MenuCreateResultTest.h"
#include "tools/drive/Player.h"

namespace {

using resulttest::Attempt;

struct Look {
    const char* name;
    int language;
    Attempt attempt;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class ResultScreenshot : public resulttest::ResultTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        ASSERT_TRUE(gl.ok());
        eng::Language::set(GetParam().language);
        // A phone's strip: the launch's geometry for a 540 x 960 frame.
        director.setFrameSize({540, 960});
        const auto resolution = setting.chooseDesignResolution({540, 960});
        director.setDesignResolution(resolution.size, resolution.policy);
        setting.storeLayout({540, 960}, director.visibleOrigin(), director.visibleSize());
        // The share picture is drawn through the director's renderer.
        director.setRenderer(std::make_unique<eng::GlRenderer>());
        player.setRenderer(static_cast<eng::GlRenderer*>(director.renderer()));
        shots = testutil::shotFolder();
    }
    std::string file(const std::string& what) const {
        return shots + "/result_" + GetParam().name + "_" + what + ".png";
    }
    void shoot(const std::string& what) {
        std::string error;
        ASSERT_TRUE(player.shot(file(what), error)) << error;
    }

    void TearDown() override {
        director.setRenderer(nullptr);
        ResultTest::TearDown();
    }

    testutil::GlContext gl{540, 960};
    drive::Player player{clock};
    std::string shots;
};

TEST_P(ResultScreenshot, TheRevealMomentByMoment) {
    ASSERT_TRUE(open(GetParam().attempt));
    double at = 0;
    for (double moment : {0.4, 1.5, 3.0, 5.0, 7.0, 8.3, 9.1, 9.6, 10.2, 11.0, 12.5, 14.0}) {
        player.wait(moment - at);
        at = moment;
        char name[16];
        std::snprintf(name, sizeof name, "%05.2f", moment);
        shoot(name);
    }
}

// Only a new dish is shared.
class SharePicture : public ResultScreenshot {};

TEST_P(SharePicture, IsWrittenAndPosted) {
    SceneMenuCreateResult* scene = open(GetParam().attempt);
    ASSERT_TRUE(scene);
    player.wait(kRevealSeconds);
    MyMenuCreateResultLayer* layer = scene->getResultLayer();
    host.take();
    tap(layer->getShareButtons().at(0).get());
    // The picture is on disk at once: the first look finds it and the screen is unveiled.
    const std::string path = eng::Files::writableFile(MyMenuCreateResultLayer::kScreenShotFile);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(layer->getState(), MyMenuCreateResultLayer::kStateIdle);
    EXPECT_FALSE(layer->getVeil()->isVisible());
    const auto posts = everAsked("onPostTweet");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].find(", \"" + path + "\", null,"), std::string::npos) << posts[0];
    std::filesystem::copy_file(path, file("share_picture"),
                               std::filesystem::copy_options::overwrite_existing);
    // The dish is back in its place on the screen.
    EXPECT_FLOAT_EQ(layer->getDishSprite()->scale(), 1);
    EXPECT_FLOAT_EQ(layer->getDishSprite()->position().y, 356);
    player.wait(2.5);
    shoot("thanks");
}

// The longest dish names of each language.
const Look kNewEnglish{"new_en", eng::Language::kEnglish, {{28, 20, 25, 44}, 4, 51, false}};
const Look kNewJapanese{"new_ja", eng::Language::kJapanese, {{27, 58, 25}, 0, 15, false}};

std::string lookName(const ::testing::TestParamInfo<Look>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Looks, SharePicture, ::testing::Values(kNewEnglish, kNewJapanese),
                         lookName);

INSTANTIATE_TEST_SUITE_P(
    Looks, ResultScreenshot,
    ::testing::Values(kNewEnglish, kNewJapanese,
                      Look{"known_en", eng::Language::kEnglish, {{1}, 0, 1, true}},
                      Look{"known_ja", eng::Language::kJapanese, {{1}, 0, 1, true}},
                      Look{"failure_en", eng::Language::kEnglish, {{2, 5, 61, 73}, 7, -1, false}},
                      Look{"failure_ja", eng::Language::kJapanese, {{2, 5}, 3, -1, false}}),
    lookName);

}  // namespace
